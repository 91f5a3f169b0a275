/*
 * Registers the rotation clamp and the look part, the latter together with the variable key that
 * refers to it.
 */
#include "game/characters/aiming/AimingTypes.h"

#include "game/characters/aiming/ClockwiseRotationClampComponent.h"
#include "game/characters/aiming/LookRotationInputActorPart.h"

namespace QZ::Game {

void RegisterAimingTypes(TypeRegistry& types) {
    types.Add<ClockwiseRotationClampComponent>();
    types.Add<LookRotationInputActorPart, LookRotationInputActorPartCVK>();
}

}  // namespace QZ::Game
