/*
 * Registers the types that change floats over time: the appliers, the effect assets with their two
 * enums, the operator component with its key, and the operation pool with an update state.
 * FloatOperationEffect is abstract and is listed with the effect that implements it.
 */
#include "game/characters/effects/FloatEffectTypes.h"

#include "game/characters/effects/EffectAppliers.h"
#include "game/characters/effects/FloatOperationEffect.h"
#include "game/characters/effects/FloatVariableOperatorComponent.h"
#include "game/characters/effects/GeneralFloatOperationPool.h"
#include "game/characters/effects/SelfFloatModifyUpdateState.h"

namespace QZ::Game {

void RegisterFloatEffectTypes(TypeRegistry& types) {
    types.Add<ApplyFloatEffectsOnBoolValueState, ApplyFloatEffectsToOther>();
    types.Add<FloatOperationEffect, GeneralFloatOperationEffect>();
    types.Add<FloatOperationType, FloatOperationMode>();
    types.Add<FloatVariableOperatorComponent, FloatVariableOperatorComponentCVK>();
    types.Add<GeneralFloatOperationPool, SelfFloatModifyUpdateState>();
}

}  // namespace QZ::Game
