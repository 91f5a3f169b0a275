/*
 * Fills one type registry with the engine's types and then with those of each core module. Every
 * module brings its own registration function, so this code only fixes which modules take part and
 * in what order. Nothing is kept here between calls.
 */
#include "vorlund-core/CoreTypes.h"

#include "engine/EngineTypes.h"
#include "vorlund-core/actors/ActorTypes.h"
#include "vorlund-core/animation/CoreAnimationTypes.h"
#include "vorlund-core/behaviours/BehaviourTypes.h"
#include "vorlund-core/blackboards/BlackboardTypes.h"
#include "vorlund-core/blackboards/global/GlobalBlackboardTypes.h"
#include "vorlund-core/foundation/FoundationTypes.h"
#include "vorlund-core/foundation/development/DevelopmentTypes.h"
#include "vorlund-core/foundation/signals/SignalContainers.h"
#include "vorlund-core/game-mode/GameModeTypes.h"
#include "vorlund-core/input/InputTypes.h"
#include "vorlund-core/movement/MovementTypes.h"
#include "vorlund-core/pooling/PoolingTypes.h"
#include "vorlund-core/registries/RegistryTypes.h"
#include "vorlund-core/sensing/SensingTypes.h"
#include "vorlund-core/states/StateTypes.h"
#include "vorlund-core/variables/VariableTypes.h"
#include "vorlund-core/visibility/VisibilityTypes.h"

namespace QZ::Vorlund::Core {

void RegisterCoreTypes(TypeRegistry& types) {
    // The layer below goes in first, ahead of the core types that build on it.
    RegisterEngineTypes(types);
    RegisterSignalTypes(types);
    RegisterVariableTypes(types);
    RegisterBlackboardTypes(types);
    RegisterBehaviourTypes(types);
    RegisterSensingTypes(types);
    RegisterMovementTypes(types);
    RegisterCoreAnimationTypes(types);
    RegisterFoundationTypes(types);
    RegisterGlobalBlackboardTypes(types);
    // Actors follow the variable and blackboard modules, whose keys and blackboards serve their
    // classes as bases and fields.
    RegisterActorTypes(types);
    RegisterPoolingTypes(types);
    RegisterStateTypes(types);
    RegisterGameModeTypes(types);
    RegisterRegistryTypes(types);
    RegisterDevelopmentTypes(types);
    RegisterVisibilityTypes(types);
    RegisterInputTypes(types);
}

}  // namespace QZ::Vorlund::Core
