/*
 * States that answer one event of one animation state. The base `OnEnter` subscribes, and the
 * event then calls `OnAnimationEvent`, where a derived state does its work. Derived states bind
 * their variable first and call the base `OnEnter` last.
 */
#include "game/characters/animation/AnimationEventStates.h"

#include "vorlund-core/actors/Actor.h"

namespace QZ::Game {

void AnimationEventListenerState::Describe(TypeBuilder<AnimationEventListenerState> type) {
    type.Base<MonoStateComponent>()
        .Field("_animationState", &AnimationEventListenerState::_animationState)
        .Field("_animationEventKey", &AnimationEventListenerState::_animationEventKey);
}

void AnimationEventListenerState::OnEnter() {
    // The event key must be in the animation state's dictionary by the time of entry, since it is
    // looked up here and not added.
    Listen(_animationState, _animationState->EventDictionary().At(_animationEventKey),
           &AnimationEventListenerState::OnAnimationEvent);
}

void AnimationActorEventRaiserState::Describe(TypeBuilder<AnimationActorEventRaiserState> type) {
    type.Base<AnimationEventListenerState>().Field("_eventCVK",
                                                   &AnimationActorEventRaiserState::_eventCVK);
}

void AnimationActorEventRaiserState::OnEnter() {
    // Bound before the base subscribes, so the handler finds it ready even if the event comes at
    // once.
    _event = Bind(_eventCVK);
    AnimationEventListenerState::OnEnter();
}

void AnimationActorEventRaiserState::OnAnimationEvent() {
    // The message is put together inside the check, so it costs nothing while debugging is off.
    if (CanDebug()) {
        Log::Info(
            "Raising " + _animationEventKey->EventName() + " for " + GetMainBehaviour()->Name(),
            this);
    }
    // The variable is read as the event fires, so an actor event put into it after the entry is
    // the one raised.
    _event->Value()->Invoke(GetActor().As<Actor>());
}

void AnimationEventSetBoolState::Describe(TypeBuilder<AnimationEventSetBoolState> type) {
    type.Base<AnimationEventListenerState>()
        .Field("_boolValueCVK", &AnimationEventSetBoolState::_boolValueCVK)
        .Field("_setValue", &AnimationEventSetBoolState::_setValue);
}

void AnimationEventSetBoolState::OnEnter() {
    // Bound ahead of the subscription, for the same reason as in the event raiser.
    _boolValue = Bind(_boolValueCVK);
    AnimationEventListenerState::OnEnter();
}

}  // namespace QZ::Game
