#pragma once

// The key, the overrider and the blackboard that give a character its solvers.
#include "engine/animation/InverseKinematics.h"
#include "game/Namespace.h"
#include "vorlund-core/animation/AnimationKeys.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

class IKCVK : public CustomVariableKey<Ref<IK>> {};

class IKHandleVBO
    : public RowOverrider<Preset<IKCVK, "IKCVK">, Preset<TransformCVK, "IKTargetCVK">> {};

// clang-format off
class IKCharacterBlackboard : public RowBlackboard<
    Preset<RendererCVK, "CharacterRendererCVK">,
    Preset<TransformCVK, "CharacterFacingTransformCVK">,
    Preset<TransformCVK, "HandGunPointCVK">,
    Preset<TransformCVK, "IKPointerCVK">,
    Preset<TransformCVK, "IKLeftHandTargetCVK">,
    Preset<TransformCVK, "AimIKTargetCVK">,
    Preset<KinemixComponentCVK, "MainKinemixCVK">,
    Preset<ListRendererCVK, "CharacterRenderersCVK">,
    IfSet<Preset<HashSetColliderCVK, "ColliderSetCVK", "ColliderList">>> {};
// clang-format on

}  // namespace QZ::Game
