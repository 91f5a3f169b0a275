#pragma once

#include "game/Namespace.h"
#include "vorlund-core/actors/ActorGroup.h"
#include "vorlund-core/blackboards/Rows.h"
#include "vorlund-core/pooling/GameObjectPoolMemberBehaviour.h"

namespace QZ::Game {

// clang-format off
/// The variables of a door that is tied to a group of capacitors. What it does is content.
class EnergyDoorDestroyBasedActorBlackboard : public RowBlackboard<
    Preset<TransformCVK, "MoveTransformCVK">,
    Preset<ActorGroupCVK, "CapacitorsCVK">,
    Preset<boolCVK, "CapacitorsDestroyedCVK">,
    Preset<GameObjectPoolMemberBehaviourCVK, "PoolMemberCVK">> {};
// clang-format on

}  // namespace QZ::Game
