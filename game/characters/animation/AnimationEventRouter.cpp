/*
 * Routes the named events of playing animations to listeners, through a table keyed by transition
 * and then by event. `Watch` subscribes to an animator, and each state it reports passes through
 * `OnStateReady` to `Attach`, which hangs callbacks on that state. A callback looks up its
 * listeners only when it fires, so listeners can come and go after it is attached.
 */
#include "game/characters/animation/AnimationEventRouter.h"

namespace QZ::Game {

void AnimationEventRouter::Register(const Ref<KinemixTransition>& transition,
                                    const Ref<AnimationEventKey>& key, const Listener<>& action) {
    Shared<EngineEvent<>>& event = RuntimeDictionary()[transition->Key()][key];
    // Indexing creates a missing entry with an empty pointer, so the event is made on first use.
    if (!event) event = MakeShared<EngineEvent<>>();
    event->AddListener(action);
}

void AnimationEventRouter::Unregister(const Ref<KinemixTransition>& transition,
                                      const Ref<AnimationEventKey>& key, const Listener<>& action) {
    RuntimeDictionary().At(transition->Key()).At(key)->RemoveListener(action);
}

auto AnimationEventRouter::RuntimeDictionary() -> OrderedMap<Ref<Object>, EventTable>& {
    // Filled on first use, and keyed by each transition's own key, which is also what a playback
    // state reports.
    if (_runtimeDictionary.empty()) {
        for (const auto& [transition, events] : _dictionary)
            _runtimeDictionary.Add(transition->Key(), events);
    }
    return _runtimeDictionary;
}

void AnimationEventRouter::Watch(const Ref<IVariableBlackboard>& blackboard) {
    // Drops the former subscription, so that watching again does not report a state twice.
    StopWatching();
    const Ref<Animator> animator = _kinemixCVK->Get(blackboard)->Value()->GetAnimator();
    _watching.Add(animator, animator->onStateReady, {this, &AnimationEventRouter::OnStateReady});
}

void AnimationEventRouter::OnStateReady(const Ref<KinemixState>& state) {
    if (_registeredStates.Contains(state)) return;
    if (!state->Key()) return Log::Info("Its null");
    Attach(state);
}

void AnimationEventRouter::Attach(const Ref<KinemixState>& state) {
    const Ref<Object> played = state->Key();
    const EventTable* events = RuntimeDictionary().Find(played);
    // Returns without recording the state, so it is looked up again the next time it is reported.
    if (!events) return;
    for (const auto& entry : *events) {
        const Ref<AnimationEventKey> key = entry.first;
        // Gives each event of a transition one callback per router; `Add` is false for a key that
        // already has one.
        if (!_registeredDictionary[played].Add(key)) continue;
        // Captures the keys and not the event, so the table is read at the moment of firing. An
        // entry without an event is passed over.
        const auto raise = [this, played, key] {
            if (const auto event = _runtimeDictionary.At(played).At(key)) event->Invoke();
        };
        state->Events()->AddCallback(key->EventName(), {this, raise});
    }
    _registeredStates.Add(state);
}

}  // namespace QZ::Game
