#pragma once

// States inside a move, which follow its animation. The player state must be entered before them.
#include "game/characters/animation/GenericAnimationPlayerState.h"
#include "vorlund-core/actors/objects/TagContainer.h"
#include "vorlund-core/sensing/TriggerDetectorList.h"

namespace QZ::Game {

/// Marks the move finished, and stops it, when its animation ends.
class MoveFinishedDeciderState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<MoveFinishedDeciderState> type);

private:
    void OnEnter() override;
    void OnFinished();

    Ref<GenericAnimationPlayerState> _playerState;
    Ref<boolCVK> _isMoveFinishedCVK;
    Var<bool> _isMoveFinished;
};

/// A hit window between two animation events. An actor of a damageable faction is hurt when it
/// leaves the zone during the window, so the zone must sweep past it.
class TriggerDetectorListAnimationAttackerMockState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<TriggerDetectorListAnimationAttackerMockState> type);

private:
    void OnEnter() override;
    void OnExit() override;
    void OnAttackStart();
    void OnAttackEnd();
    void OnUniqueEnter(const Ref<GameObject>& entered);
    void OnUniqueExit(const Ref<GameObject>& entered);

    Ref<TriggerDetectorListCVK> _detectorListCVK;
    Ref<TagContainerCVK> _damageableTagContainerCVK;
    Ref<GenericAnimationPlayerState> _animationPlayer;
    Ref<AnimationEventKey> _attackStart, _attackEnd;
    // These two are looked up in the other actor's blackboard.
    Ref<stringCVK> _factionCVK;
    Ref<floatCVK> _damagedCVK;
    float _damage = 0;

    Var<Ref<TriggerDetectorList>> _detectorList;
    Var<Ref<TagContainer>> _damageableFactionContainer;
    OrderedSet<Ref<IActor>> _detectedActors;
    bool _isDetecting = false;
    /// The zone is heard only while the window is open.
    Subscriptions _window;
};

}  // namespace QZ::Game
