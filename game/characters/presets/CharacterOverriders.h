/*
 * Defines sets of variable rows for locomotion and enemies, as overriders and not as whole
 * blackboards. As with the blackboards, the row lists are the entire definition.
 */
#pragma once

#include "game/Namespace.h"
#include "game/characters/animation/IKVariables.h"
#include "vorlund-core/animation/AnimationKeys.h"
#include "vorlund-core/blackboards/Rows.h"
#include "vorlund-core/variables/EngineKeys.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Game {

// clang-format off
class LocomotionActorVBO : public RowOverrider<
    Blank<floatCVK, "LocomotionAnimParamCVK">,
    Blank<floatCVK, "LocomotionAnimSpeedCVK">,
    Preset<LinearMixerTransitionCVK, "MixerTransitionCVK">> {};

// Splits the single blend parameter of LocomotionActorVBO into X and Y and takes a 2D mixer; the
// speed row keeps the same name in both.
class Locomotion2DActorVBO : public RowOverrider<
    Blank<floatCVK, "LocomotionAnimParamXCVK">,
    Blank<floatCVK, "LocomotionAnimParamYCVK">,
    Blank<floatCVK, "LocomotionAnimSpeedCVK">,
    Preset<MixerTransition2DCVK, "MixerTransition2DCVK">> {};

// The physics velocity is a Preset row here, but a Blank one under the same name in
// MovementActorVBO.
class EnemyActorAdditiveVBO : public RowOverrider<
    Preset<Vector3CVK, "CurrentPhysicsVelocityCVK">,
    Preset<floatCVK, "GroundLocomotionParamXCVK">,
    Preset<floatCVK, "GroundLocomotionParamYCVK">,
    Preset<ColliderCVK, "CharacterColliderCVK">> {};

// The chest, right hand and collider rows also occur in SimpleCharacterBlackboard, there wrapped
// in IfSet and here not.
class EnemyCharacterAdditiveVBO : public RowOverrider<
    Preset<TransformCVK, "ChestTransformCVK">,
    Preset<IKCVK, "GunSupportHandIKCVK">,
    Preset<IKCVK, "GunAimIKCVK">,
    Preset<GameObjectCVK, "RightHandGameObjectCVK">,
    Preset<ListColliderCVK, "AllCollidersCVK">> {};
// clang-format on

}  // namespace QZ::Game
