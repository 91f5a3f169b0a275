#pragma once

#include "vorlund-core/actors/Actor.h"

namespace QZ::Vorlund::Core {

/// A set of actors, in order of arrival, from which a destroyed one drops out by itself.
class ActorGroup : public Component {
public:
    static void Describe(TypeBuilder<ActorGroup> type);

    /// The only operation that does not first take in the configured actors.
    int Count() const { return static_cast<int>(_actors.size()); }
    /// A copy, so it can be walked while the group changes.
    std::vector<Ref<IActor>> Actors();
    bool ContainsActor(const Ref<IActor>& actor);
    /// Takes in the configured actors, once and without events.
    void EnsureInitialized();
    void AddActor(const Ref<IActor>& actor);
    void RemoveActor(const Ref<IActor>& actor);

    /// The actors under `parent`, active or not, that carry the tag.
    static std::vector<Ref<Actor>> FindTagged(const Ref<Transform>& parent, const std::string& tag);
    /// Configures the actors under `parent` that carry the tag.
    void FillListByChildren(const Ref<Transform>& parent, const std::string& mustIncludeTag,
                            bool clearFirst);

    Event<Ref<IActor>> onActorAdded, onActorRemoved;
    Event<> onActorCountChanged;

private:
    void OnActorGone(const Ref<IActor>& actor);
    void OnReturnedToPool(const Ref<GameObject>& object);

    std::vector<Ref<Actor>> _actorList;
    bool _returnToPoolMeansRemoval = false;
    bool _isInitialized = false;
    OrderedSet<Ref<IActor>> _actors;
};

class ActorGroupCVK : public CustomVariableKey<Ref<ActorGroup>> {};

}  // namespace QZ::Vorlund::Core
