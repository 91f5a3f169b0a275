#pragma once

#include "engine/animation/KinemixComponent.h"
#include "game/Namespace.h"
#include "vorlund-core/animation/AnimationKeys.h"
#include "vorlund-core/variables/IdentityKeys.h"

namespace QZ::Game {

/// What both dispatchers are made of: a table from the events of transitions to listeners, which is
/// attached to each playback state of a player when that state is first seen, whoever played it.
class AnimationEventRouter {
public:
    virtual ~AnimationEventRouter() = default;

    /// Is heard only if the event was in the table when the transition was first seen playing.
    void Register(const Ref<KinemixTransition>& transition, const Ref<AnimationEventKey>& key,
                  const Listener<>& action);
    /// Throws a `KeyNotFoundError` when the event is not in the table.
    void Unregister(const Ref<KinemixTransition>& transition, const Ref<AnimationEventKey>& key,
                    const Listener<>& action);

protected:
    template <class Owner>
    static void DescribeIn(TypeBuilder<Owner>& type) {
        type.Field("_kinemixCVK", &AnimationEventRouter::_kinemixCVK)
            .FieldPair("_dictionary", &AnimationEventRouter::_dictionary,
                       "_serializedJson_dictionary", "_serializedObject_dictionary");
    }

    void Watch(const Ref<IVariableBlackboard>& blackboard);
    /// What has been attached stays, and goes on firing.
    void StopWatching() { _watching.Clear(); }
    virtual void Attach(const Ref<KinemixState>& state);

private:
    using EventTable = OrderedMap<Ref<AnimationEventKey>, Shared<EngineEvent<>>>;

    /// The table in use, which starts with the authored events.
    OrderedMap<Ref<Object>, EventTable>& RuntimeDictionary();
    void OnStateReady(const Ref<KinemixState>& state);

    Ref<KinemixComponentCVK> _kinemixCVK;
    OrderedMap<Ref<KinemixTransition>, EventTable> _dictionary;

    OrderedMap<Ref<Object>, EventTable> _runtimeDictionary;
    OrderedMap<Ref<Object>, OrderedSet<Ref<AnimationEventKey>>> _registeredDictionary;
    OrderedSet<Ref<KinemixState>> _registeredStates;
    Subscriptions _watching;
};

}  // namespace QZ::Game
