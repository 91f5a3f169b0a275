#pragma once

#include "game/Namespace.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/animation/AnimationKeys.h"
#include "vorlund-core/sensing/ActorDetector.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// A mind that runs along the level's track. It takes the local position of the move transform
/// for one in the track's own space, and asks for a velocity in that space.
class TrackMindState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<TrackMindState> type);

protected:
    void BindTrack();
    void RunAlongTrack(float speed);

    Var<Vector3> _desiredVelocity;
    Var<float> _moveSpeed;

private:
    Ref<SinuoSplineCVK> _movementSplineCVK;
    Ref<Vector3CVK> _desiredVelocityCVK;
    Ref<floatCVK> _moveSpeedCVK;
    Ref<TransformCVK> _moveTransformCVK;
    Var<Ref<SinuoSpline>> _movementSpline;
    Var<Ref<Transform>> _moveTransform;
    /// How far along the track the hero is, from 0 to 1.
    float mTF = 0;
};

/// Runs at one speed with enemies in sight and at another without. On winning, it locks some
/// variables and switches the weapon's firing mode, for good.
class PlayerGameplayAliveMindState : public TrackMindState {
public:
    static void Describe(TypeBuilder<PlayerGameplayAliveMindState> type);

private:
    void OnEnter() override;
    void Run();
    void OnPlayerWonChanged(bool hasWon);

    Ref<ActorDetectorCVK> _enemyDetectorCVK;
    Ref<floatCVK> _noEnemyMoveSpeedCVK;
    /// Optional: the frame in which the velocity is meant.
    Ref<TransformCVK> _facingTransformCVK;
    Ref<boolCVK> _isPlayerWonCVK;
    Ref<ActorCVK> _weaponActorCVK;
    Ref<GenericKeyCVK> _firingModeCVK;
    Ref<GenericKey> _playerWonFiringMode;
    std::vector<Ref<CustomVariableKey<>>> _lockedVariablesOnWin;
    Var<Ref<ActorDetector>> _enemyDetector;
    Var<float> _noEnemyMoveSpeed;
    Var<Ref<Transform>> _facingTransform;
    Var<Ref<Actor>> _weaponActor;
};

/// Runs on after the level has ended, and draws the aim to a point just ahead.
class PlayerEndingAliveMindState : public TrackMindState {
public:
    static void Describe(TypeBuilder<PlayerEndingAliveMindState> type);

private:
    void OnEnter() override;
    void Run();

    Ref<TransformCVK> _aimTargetCVK;
    Var<Ref<Transform>> _aimTarget;
};

class MovementHandlerActorPartCVK : public CustomVariableKey<Ref<PlayerGameplayAliveMindState>> {};

}  // namespace QZ::Game
