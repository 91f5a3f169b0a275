#pragma once

#include "engine/physics/Rigidbody.h"
#include "game/Namespace.h"
#include "vorlund-core/blackboards/Rows.h"
#include "vorlund-core/variables/EngineKeys.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Game {

/// The variables through which minds, ground detection and movement states meet.
class MovementActorVBO
    : public RowOverrider<
          Preset<TransformCVK, "MoveTransformCVK">, Blank<Vector3CVK, "DesiredVelocityCVK">,
          Blank<Vector3CVK, "GroundNormalCVK">, Blank<Vector3CVK, "CurrentPhysicsVelocityCVK">,
          Preset<floatCVK, "BaseMoveSpeedCVK">, Preset<floatCVK, "CurrentMoveSpeedCVK">,
          Preset<floatCVK, "MaxMoveSpeedCVK">, Preset<floatCVK, "MinMoveSpeedCVK">,
          Preset<floatCVK, "GroundFrictionCVK">, Preset<floatCVK, "AirFrictionCVK">,
          Preset<RigidbodyCVK, "MainRigidbodyCVK">, Blank<boolCVK, "IsOnGroundCVK">> {};

}  // namespace QZ::Game
