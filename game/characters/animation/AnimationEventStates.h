#pragma once

#include "game/characters/animation/GenericAnimationPlayerState.h"
#include "vorlund-core/actors/ActorOverriders.h"

namespace QZ::Game {

/// Reacts to an event that a player state tracks. That state must have been entered first.
class AnimationEventListenerState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<AnimationEventListenerState> type);

protected:
    void OnEnter() override;
    virtual void OnAnimationEvent() = 0;

    Ref<AnimationEventKey> _animationEventKey;

private:
    Ref<GenericAnimationPlayerState> _animationState;
};

/// Raises an event of the blackboard with the actor.
class AnimationActorEventRaiserState : public AnimationEventListenerState {
public:
    static void Describe(TypeBuilder<AnimationActorEventRaiserState> type);

private:
    void OnEnter() override;
    void OnAnimationEvent() override;

    Ref<ActorEventCVK> _eventCVK;
    Var<Shared<ActorEvent>> _event;
};

class AnimationEventSetBoolState : public AnimationEventListenerState {
public:
    static void Describe(TypeBuilder<AnimationEventSetBoolState> type);

private:
    void OnEnter() override;
    void OnAnimationEvent() override { _boolValue->SetValue(_setValue); }

    Ref<boolCVK> _boolValueCVK;
    bool _setValue = false;
    Var<bool> _boolValue;
};

}  // namespace QZ::Game
