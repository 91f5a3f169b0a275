#include "game/GameTypes.h"

#include "game/characters/animation/CharacterAnimationTypes.h"
#include "vorlund-weave/WeaveTypes.h"

namespace QZ::Game {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterWeaveTypes(types);
    RegisterCharacterAnimationTypes(types);
}

}  // namespace QZ::Game
