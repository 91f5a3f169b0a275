#include "game/characters/props/PropTypes.h"

#include "game/characters/props/LateFollowers.h"
#include "game/characters/props/Rotate.h"
#include "game/characters/props/SkinnedMeshBinder.h"
#include "game/characters/props/SnapshotTaker.h"

namespace QZ::Game {

void RegisterPropTypes(TypeRegistry& types) {
    types.Add<LateFollower, RotationCopierComponent, Rotate>();
    types.Add<SkinnedMeshBinder, SnapshotTaker>();
}

}  // namespace QZ::Game
