/*
 * Registers the battery, charge material, energy door and lamp types with a type registry, in one
 * Add call for each header.
 */
#include "game/combat/charged/ChargedTypes.h"

#include "engine/physics/Rigidbody.h"
#include "game/combat/charged/Battery.h"
#include "game/combat/charged/ChargeMaterial.h"
#include "game/combat/charged/EnergyDoor.h"
#include "game/combat/charged/Lamps.h"

namespace QZ::Game {

void RegisterChargedTypes(TypeRegistry& types) {
    types.Add<BatteryInitializeMockState, BatteryRunningMockState, BatteryExplodingStoppingState,
              BatteryActorBlackboard>();
    // The base of ChargeMaterialHandler, PercentageMaterialHandler, is not listed here because
    // RegisterValueTypes adds it.
    types.Add<ChargeMaterialHandler, ChargingMaterialSetState>();
    types.Add<EnergyDoorDestroyBasedActorBlackboard>();
    types.Add<ZyrelLamp, ZyrelLampSwitchSequenceState, LampSwitchActorBlackboard>();
}

}  // namespace QZ::Game
