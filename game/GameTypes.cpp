#include "game/GameTypes.h"

#include "vorlund-weave/WeaveTypes.h"

namespace QZ::Game {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterWeaveTypes(types);
}

}  // namespace QZ::Game
