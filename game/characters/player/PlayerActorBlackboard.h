#pragma once

#include "engine/animation/Transitions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/effects/FloatVariableOperatorComponent.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/actors/ActorPart.h"
#include "vorlund-core/animation/AnimationKeys.h"
#include "vorlund-core/pooling/IGameObjectPoolKeeper.h"
#include "vorlund-core/pooling/assets/PoolableScriptableObject.h"
#include "vorlund-core/sensing/ActorDetector.h"
#include "vorlund-core/sensing/TriggerDetectorList.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

/// The hero's variables.
class PlayerActorBlackboard
    : public RowBlackboard<
          Preset<HashSetColliderCVK, "ColliderSetCVK", "ColliderList">,
          Preset<TriggerDetectorListCVK, "EnemyDetectorListCVK">,
          Preset<ActorDetectorCVK, "EnemyActorDetectorCVK">,
          Preset<floatCVK, "NoEnemyMoveSpeedCVK">,
          // What the scene and the level provide.
          Imported<IScriptableObjectPoolCVK, "InjectedScriptableObjectPoolCVK">,
          Imported<IGameObjectPoolKeeperCVK, "InjectedGameObjectPoolCVK">,
          Imported<SinuoSplineCVK, "InjectedMovementSplineCVK">,
          Imported<GameObjectCVK, "InjectedGameplayCameraFollowCVK">,
          Imported<GameObjectCVK, "InjectedGameplayCameraLookAtCVK">,
          Imported<boolCVK, "IsGameModeEndingCVK">, Imported<boolCVK, "IsGameModeEndedCVK">,
          Imported<boolCVK, "IsGameModeRunningCVK">, Imported<boolCVK, "IsPlayerWonCVK">,
          Imported<GenericKeyCVK, "GameModeOutcomeCVK">,
          // Aiming and running.
          Preset<ActorCVK, "WeaponActorCVK">,
          Preset<MixerTransition2DCVK, "LocomotionGrounded2DCVK">, Blank<boolCVK, "IsLookHitCVK">,
          Blank<boolCVK, "IsLookHitTargetCVK">, Blank<RaycastHitCVK, "LookRaycastHitCVK">,
          Blank<Vector3CVK, "LookPointCVK">, Blank<Vector3CVK, "DesiredVelocityCVK">,
          Blank<Vector3CVK, "GroundNormalCVK">, Blank<Vector3CVK, "CurrentPhysicsVelocityCVK">,
          Preset<GameObjectCVK, "DirectionGameObjectCVK">,
          Preset<GameObjectCVK, "LaunchedPrefabCVK">,
          // Flags.
          Blank<boolCVK, "IsAfterlifeCVK">, Blank<boolCVK, "IsBusyDyingCVK">,
          Blank<boolCVK, "IsBusyRevivingCVK">, Blank<boolCVK, "IsOnGroundCVK">,
          Blank<boolCVK, "AbleToAttackEnemyCVK">, Blank<boolCVK, "IsDeadCVK">,
          Blank<boolCVK, "IsBusyAttackingCVK">, Blank<boolCVK, "ShouldDieCVK">,
          // Strengths.
          Preset<floatCVK, "ShockChargeCVK">, Preset<stringCVK, "FactionCVK">,
          Preset<floatCVK, "MoveSpeedCVK">, Preset<floatCVK, "ShockChargeMaxCVK">,
          Preset<floatCVK, "ShockChargeMinCVK">, Preset<floatCVK, "ShockChargeRateCVK">,
          Preset<floatCVK, "HealthCVK">, Preset<floatCVK, "HealthMinCVK">,
          Preset<floatCVK, "HealthMaxCVK">, Preset<floatCVK, "BaseMoveSpeedCVK">,
          // The body.
          Preset<IActorPartCVK, "RotatorPartCVK">, Preset<floatCVK, "GroundFrictionCVK">,
          Preset<floatCVK, "AirFrictionCVK">, Preset<RigidbodyCVK, "MainRigidbodyCVK">,
          Preset<TransformCVK, "MoveTransformCVK">,
          Blank<floatCVK, "GroundLocomotionAnimParamXCVK">,
          Blank<floatCVK, "GroundLocomotionAnimParamYCVK">,
          Blank<floatCVK, "GroundLocomotionAnimSpeedCVK">,
          Preset<FloatVariableOperatorComponentCVK, "FloatVariableOperatorComponentCVK">> {};

}  // namespace QZ::Game
