#include "vorlund-core/actors/ActorGroup.h"

#include "vorlund-core/actors/objects/TagContainer.h"
#include "vorlund-core/pooling/GameObjectPoolMemberBehaviour.h"

namespace QZ::Vorlund::Core {

void ActorGroup::Describe(TypeBuilder<ActorGroup> type) {
    type.Base<Component>()
        .Field("_actorList", &ActorGroup::_actorList)
        .Field("_returnToPoolMeansRemoval", &ActorGroup::_returnToPoolMeansRemoval)
        .Method("Count", &ActorGroup::Count);
}

// A copy, where one might expect the group's own list: those who walk the members begin or stop
// each one, and a member that goes back to its pool as it stops leaves the group during the walk,
// which would pull the list from under the walker.
std::vector<Ref<IActor>> ActorGroup::Actors() {
    EnsureInitialized();
    return _actors.Items();
}

bool ActorGroup::ContainsActor(const Ref<IActor>& actor) {
    EnsureInitialized();
    return _actors.Contains(actor);
}

void ActorGroup::EnsureInitialized() {
    if (std::exchange(_isInitialized, true)) return;
    // An actor listed twice joins once, and an empty entry not at all, where one might expect each
    // entry to join: the list would hold an actor twice that the set holds once, and keep it after
    // its removal.
    for (const Ref<Actor>& actor : _actorList) {
        if (actor && _actors.Add(actor))
            actor->onActorDestroyed().Add(this, &ActorGroup::OnActorGone);
    }
}

void ActorGroup::AddActor(const Ref<IActor>& actor) {
    if (ContainsActor(actor)) return Log::Error("Actor already exists!", this);
    _actors.Add(actor);
    onActorAdded.Raise(actor);
    onActorCountChanged.Raise();
    if (_returnToPoolMeansRemoval && actor->PoolMember()) {
        actor->PoolMember()->PoolMembership()->onReturnPool().Add(this,
                                                                  &ActorGroup::OnReturnedToPool);
    }
    actor->onActorDestroyed().Add(this, &ActorGroup::OnActorGone);
}

void ActorGroup::RemoveActor(const Ref<IActor>& actor) {
    if (!ContainsActor(actor)) return Log::Error("Actor doesn't exists!", this);
    _actors.Remove(actor);
    onActorRemoved.Raise(actor);
    onActorCountChanged.Raise();
    if (!actor) return;
    if (_returnToPoolMeansRemoval && actor->PoolMember()) {
        actor->PoolMember()->PoolMembership()->onReturnPool().Remove(this,
                                                                     &ActorGroup::OnReturnedToPool);
    }
    actor->onActorDestroyed().Remove(this, &ActorGroup::OnActorGone);
}

std::vector<Ref<Actor>> ActorGroup::FindTagged(const Ref<Transform>& parent,
                                               const std::string& tag) {
    std::vector<Ref<Actor>> actors = parent->GetComponentsInChildren<Actor>(true);
    std::erase_if(actors, [&](const Ref<Actor>& actor) {
        const auto container = actor->GetComponent<TagContainer>();
        if (container && container->Tags().Contains(tag)) return false;
        return std::ranges::none_of(actor->GetComponents<TagDefiner>(),
                                    [&](const auto& definer) { return definer->Tag() == tag; });
    });
    return actors;
}

void ActorGroup::FillListByChildren(const Ref<Transform>& parent, const std::string& mustIncludeTag,
                                    bool clearFirst) {
    if (clearFirst) _actorList.clear();
    for (const Ref<Actor>& actor : FindTagged(parent, mustIncludeTag)) _actorList.push_back(actor);
}

void ActorGroup::OnActorGone(const Ref<IActor>& actor) {
    RemoveActor(actor);
}

void ActorGroup::OnReturnedToPool(const Ref<GameObject>& object) {
    OnActorGone(object->GetComponent<IActor>());
}

}  // namespace QZ::Vorlund::Core
