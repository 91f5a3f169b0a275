#pragma once

#include "game/Namespace.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/blackboards/Rows.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

// clang-format off
/// A beam's variables. Its launcher replaces those of the charge by the gun's.
class LaserActorBlackboard : public RowBlackboard<
    Preset<floatCVK, "MinUsedChargeCVK">,
    Preset<floatCVK, "MaxUsedChargeCVK">,
    Preset<floatCVK, "LaserVisualFlowSpeedCVK">,
    Preset<floatCVK, "UsedChargeCVK">,
    Preset<floatCVK, "UsedRateCVK">,
    Preset<floatCVK, "MaxLengthCVK">,
    Blank<IVariableBlackboardCVK, "LauncherBlackboardCVK">,
    Blank<RaycastHitCVK, "LaserRaycastHitCVK">,
    Blank<ActorCVK, "SourceActorCVK">> {};
// clang-format on

}  // namespace QZ::Game
