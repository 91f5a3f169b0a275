/*
 * Defines character and prop blackboards purely as lists of rows; the class bodies are empty. A
 * row gives a key type and a key name, and its wrapper says how the variable is provided.
 * Variables are therefore added, renamed or retyped in the template arguments, and code that uses
 * them has to agree on both type and name.
 */
#pragma once

#include "game/Namespace.h"
#include "game/characters/animation/IKVariables.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/animation/AnimationKeys.h"
#include "vorlund-core/blackboards/Rows.h"
#include "vorlund-core/pooling/GameObjectPoolMemberBehaviour.h"
#include "vorlund-core/pooling/IGameObjectPoolKeeper.h"
#include "vorlund-core/pooling/assets/PoolableScriptableObject.h"
#include "vorlund-core/sensing/TriggerDetectorList.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

// clang-format off
class BaseCharacterBlackboard : public RowBlackboard<
    IfSet<Preset<RendererCVK, "CharacterRendererCVK">>,
    IfSet<Preset<ListRendererCVK, "CharacterRenderersCVK">>,
    IfSet<Preset<ColliderCVK, "CharacterColliderCVK">>> {};

// Repeats the three renderer and collider rows of BaseCharacterBlackboard instead of deriving from
// it, so a change to one of those rows has to be made in both places to keep them alike. Every row
// is wrapped in IfSet.
class SimpleCharacterBlackboard : public RowBlackboard<
    IfSet<Preset<TransformCVK, "RootTransformCVK">>,
    IfSet<Preset<KinemixComponentCVK, "MainKinemixCVK">>,
    IfSet<Preset<LinearMixerTransitionCVK, "AirborneLocomotionCVK">>,
    IfSet<Preset<LinearMixerTransitionCVK, "GroundLocomotionCVK">>,
    IfSet<Preset<ClipTransitionCVK, "AttackClipCVK">>,
    IfSet<Preset<TriggerDetectorListCVK, "ActorDetectorCVK">>,
    IfSet<Preset<RendererCVK, "CharacterRendererCVK">>,
    IfSet<Preset<ListRendererCVK, "CharacterRenderersCVK">>,
    IfSet<Preset<ColliderCVK, "CharacterColliderCVK">>,
    IfSet<Preset<TransformCVK, "ChestTransformCVK">>,
    IfSet<Preset<IKCVK, "RightHandIKCVK">>,
    IfSet<Preset<TransformCVK, "IKTargetCVK">>,
    IfSet<Preset<Vector2CVK, "VerticalHandLimitCVK">>,
    IfSet<Preset<floatCVK, "HandMidRadiusCVK">>,
    IfSet<Preset<GameObjectCVK, "RightHandGameObjectCVK">>,
    IfSet<Preset<ListColliderCVK, "AllCollidersCVK">>> {};

// Describes one hit. The point and the damaged flag are Preset rows, while the source position and
// the actor that hit are Blank ones.
class DamageAwareActorBlackboard : public RowBlackboard<
    Preset<Vector3CVK, "DamageWorldHitPointCVK">,
    Preset<boolCVK, "IsBeingDamagedCVK">,
    Blank<Vector3CVK, "DamageWorldHitSourceCVK">,
    Blank<ActorCVK, "DamageHitActorCVK">> {};

// Its single row is not wrapped in IfSet, unlike those of the two character blackboards above.
class GateCharacterBlackboard : public RowBlackboard<Preset<AnimatorCVK, "GateAnimatorCVK">> {};

// The row names don't say which attribute is meant, so the type can serve for different ones. It
// holds the value and its bounds but does no clamping itself.
class MinMaxValueAttributeBlackboard : public RowBlackboard<
    IfSet<Preset<floatCVK, "ValueCVK">>,
    IfSet<Preset<floatCVK, "ValueMaxCVK">>,
    IfSet<Preset<floatCVK, "ValueMinCVK">>> {};

// Has one row for a single fill object and another for a list. They are independent variables:
// setting one does not fill the other.
class ActivationFillBasedActorBlackboard : public RowBlackboard<
    Preset<TransformCVK, "MoveTransformCVK">,
    Preset<GameObjectPoolMemberBehaviourCVK, "PoolMemberCVK">,
    Preset<GameObjectCVK, "FillObjectCVK">,
    Preset<ListGameObjectCVK, "FillObjectsCVK">> {};

// The charge, faction, life-cycle, body and transform rows match the hero's in
// PlayerActorBlackboard in type and name. The two pools do not: they are imported here without the
// Injected names used there. The five life-cycle flags are Blank, whereas the charge and its
// limits are Preset.
class CapacitorActorBlackboard : public RowBlackboard<
    Preset<floatCVK, "ShockChargeCVK">,
    Preset<stringCVK, "FactionCVK">,
    Imported<IScriptableObjectPoolCVK, "ScriptableObjectPoolCVK">,
    Imported<IGameObjectPoolKeeperCVK, "PoolModelCVK">,
    Blank<boolCVK, "IsDeadCVK">,
    Blank<boolCVK, "IsBusyRevivingCVK">,
    Blank<boolCVK, "IsAfterlifeCVK">,
    Blank<boolCVK, "IsBusyDyingCVK">,
    Blank<boolCVK, "ShouldDieCVK">,
    Preset<GameObjectPoolMemberBehaviourCVK, "PoolMemberCVK">,
    Preset<floatCVK, "ShockChargeMinCVK">,
    Preset<floatCVK, "ShockChargeMaxCVK">,
    Preset<RigidbodyCVK, "MainRigidbodyCVK">,
    Preset<TransformCVK, "MoveTransformCVK">> {};

// Each tire has a row of its own, not a place in a list, so a corner is found by name and not by
// index.
class CarCharacterBlackboard : public RowBlackboard<
    Preset<floatCVK, "MoveSpeedCVK">,
    Preset<GameObjectCVK, "LeftBackTireCVK">,
    Preset<GameObjectCVK, "RightBackTireCVK">,
    Preset<GameObjectCVK, "LeftFrontTireCVK">,
    Preset<GameObjectCVK, "RightFrontTireCVK">> {};
// clang-format on

}  // namespace QZ::Game
