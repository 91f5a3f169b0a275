#include "game/characters/track/TrackTypes.h"

#include "game/characters/track/SplineRigidbodyMovement.h"
#include "game/characters/track/SplineStates.h"

namespace QZ::Game {

void RegisterTrackTypes(TypeRegistry& types) {
    types.Add<SplineRigidbodyMovement, SplineRigidbodyMovementCVK, SplineMovement>();
    types.Add<SplineMovementState, OnSplineControllerFinishSetBoolState,
              MoveGameObjectByPercentageState>();
}

}  // namespace QZ::Game
