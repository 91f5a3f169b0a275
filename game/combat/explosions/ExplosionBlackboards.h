/*
 * Defines the variable sets of explosions and of the cars and enemies that explode. Each row joins
 * a key type to a variable name, and the class bodies are empty, so the row lists are the whole
 * definition. The row kind, Preset, Blank or Imported, is chosen for each variable. Several rows
 * share a key type, so the name is what tells them apart.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/characters/animation/AnimationEventDispatcher.h"
#include "game/characters/effects/FloatVariableOperatorComponent.h"
#include "game/characters/track/SplineRigidbodyMovement.h"
#include "vorlund-core/animation/AnimationKeys.h"
#include "vorlund-core/blackboards/Rows.h"
#include "vorlund-core/pooling/GameObjectPoolMemberBehaviour.h"
#include "vorlund-core/pooling/IGameObjectPoolKeeper.h"
#include "vorlund-core/sensing/CollisionDetector.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

// clang-format off
class SimpleExplosionActorBlackboard : public RowBlackboard<
    Preset<floatCVK, "UsedChargeCVK">,
    Preset<floatCVK, "ExplosionRadiusCVK">,
    Preset<floatCVK, "ExplosionScaleCVK">,
    Imported<IScriptableObjectPoolCVK, "ScriptableObjectPoolCVK">,
    Imported<IGameObjectPoolKeeperCVK, "PoolModelCVK">,
    Blank<RendererCVK, "UsedRendererCVK">,
    Blank<IVariableBlackboardCVK, "ExplodingActorCVK">,
    Preset<AudioSourceCVK, "AudioSourceCVK">> {};

// Its audio source has a different name from the one in SimpleExplosionActorBlackboard, so the two
// can be told apart where both sets are in use.
class CharacterExplosionExtraBlackboard : public RowBlackboard<
    Preset<AudioSourceCVK, "SplatSourceCVK">> {};

// Unlike the enemy's set, this one has no charge amount or limits, only a bool for the threshold.
class ExplodingCarActorBlackboard : public RowBlackboard<
    Preset<GameObjectCVK, "SplineGameObjectCVK">,
    Preset<boolCVK, "IsShockChargeThresholdCVK">,
    Preset<CollisionDetectorCVK, "BodyCollisionCVK">,
    Preset<AudioSourceCVK, "CarAudioSourceCVK">,
    Preset<SplineRigidbodyMovementCVK, "CarSplineRigidbodyMovementCVK">> {};

// The speed, the frictions, the charge and its limits are Preset, as are the components. The bool
// flags, the move target, the ground normal, the desired velocity and the two locomotion animation
// floats are Blank. The three ShockCharge names match those in BatteryActorBlackboard, but the
// pool keeper is PoolModelCVK here and GOPoolKeeperCVK there, so a lookup by name cannot treat
// both actors alike.
class ExplodingEnemyActorBlackboard : public RowBlackboard<
    Preset<floatCVK, "ShockChargeCVK">,
    Preset<floatCVK, "MoveSpeedCVK">,
    Preset<stringCVK, "FactionCVK">,
    Preset<floatCVK, "GroundFrictionCVK">,
    Preset<floatCVK, "AirFrictionCVK">,
    Preset<RigidbodyCVK, "MainRigidbodyCVK">,
    Imported<IScriptableObjectPoolCVK, "ScriptableObjectPoolCVK">,
    Imported<IGameObjectPoolKeeperCVK, "PoolModelCVK">,
    Blank<TransformCVK, "MoveTargetTransformCVK">,
    Blank<boolCVK, "IsBusyAttackingCVK">,
    Blank<boolCVK, "AbleToAttackEnemyCVK">,
    Blank<boolCVK, "IsOnGroundCVK">,
    Blank<boolCVK, "IsDeadCVK">,
    Blank<boolCVK, "IsBusyRevivingCVK">,
    Blank<boolCVK, "IsAfterlifeCVK">,
    Blank<boolCVK, "IsBusyDyingCVK">,
    Blank<boolCVK, "ShouldDieCVK">,
    Preset<TransformCVK, "MoveTransformCVK">,
    Preset<FloatVariableOperatorComponentCVK, "FloatOperatorCVK">,
    Preset<GameObjectPoolMemberBehaviourCVK, "PoolMemberCVK">,
    Blank<Vector3CVK, "GroundNormalCVK">,
    Blank<Vector3CVK, "DesiredVelocityCVK">,
    Preset<floatCVK, "ShockChargeMinCVK">,
    Preset<floatCVK, "ShockChargeMaxCVK">,
    Blank<floatCVK, "GroundLocomotionAnimParamCVK">,
    Blank<floatCVK, "GroundLocomotionAnimSpeedCVK">,
    Preset<AnimationEventDispatcherStateCVK, "AnimationDispatcherCVK">> {};
// clang-format on

}  // namespace QZ::Game
