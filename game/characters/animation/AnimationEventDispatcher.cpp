/*
 * Puts the event router to work in a component that is started and stopped by calls, and in a
 * state that watches while it is entered. A further state drives the component from its own entry
 * and exit.
 */
#include "game/characters/animation/AnimationEventDispatcher.h"

namespace QZ::Game {

void AnimationEventDispatcher::Describe(TypeBuilder<AnimationEventDispatcher> type) {
    type.Base<Component>().Field("_variableBlackboard",
                                 &AnimationEventDispatcher::_variableBlackboard);
    DescribeIn(type);
}

void AnimationEventDispatcherState::Describe(TypeBuilder<AnimationEventDispatcherState> type) {
    DescribeIn(type.Base<MonoStateComponent>());
}

void AnimationEventDispatcherState::Attach(const Ref<KinemixState>& state) {
    // The check is by transition key, so a further playback state of a known transition is passed
    // over. Nothing clears the set on exit.
    if (_registeredKeys.Contains(state->Key())) return;
    AnimationEventRouter::Attach(state);
    // Added even if the table had no events for this transition, so events registered for it later
    // are not attached.
    _registeredKeys.Add(state->Key());
}

void AnimationEventDispatcherActivatorState::Describe(
    TypeBuilder<AnimationEventDispatcherActivatorState> type) {
    type.Base<MonoStateComponent>().Field("_dispatcherCVK",
                                          &AnimationEventDispatcherActivatorState::_dispatcherCVK);
}

void AnimationEventDispatcherActivatorState::OnEnter() {
    // Kept so that the exit stops the dispatcher that was started, even if the variable has
    // changed since.
    _dispatcher = Bind(_dispatcherCVK)->Value();
    _dispatcher->Begin();
}

void AnimationEventDispatcherActivatorState::OnExit() {
    _dispatcher->Stop();
}

}  // namespace QZ::Game
