/*
 * Registers the states and material handlers for values with a type registry, grouped by the
 * header that declares them. A new type of this kind needs its header included above and its name
 * in one of the Add calls.
 */
#include "game/characters/values/ValueTypes.h"

#include "game/characters/values/CollisionStates.h"
#include "game/characters/values/FillMaterial.h"
#include "game/characters/values/FloatStates.h"
#include "game/characters/values/FloatVariableOperatorRunningState.h"
#include "game/characters/values/ScaleStates.h"
#include "game/characters/values/SetValueStates.h"
#include "game/characters/values/TimedStates.h"

namespace QZ::Game {

void RegisterValueTypes(TypeRegistry& types) {
    types.Add<CollidedActorState, OnCollisionEnterAddFloatValue,
              OnCollisionEnterSetBoolValueState>();
    types.Add<PercentageMaterialHandler, FillMaterialHandler, FillMaterialOnGameObjectState>();
    types.Add<FloatClampState, FloatPercentageState, FloatThresholdSetBoolState>();
    types.Add<FloatVariableOperatorRunningState>();
    // ValueScaleState is registered although its pure ScaleFor means that no instance of it can be
    // created.
    types.Add<ValueScaleState, ScaleByValueState, ScaleWithValueState>();
    // SetBoolState is listed too: it holds the Describe and both fields that its enter and exit
    // variants inherit.
    types.Add<SetBoolState, OnEnterSetBoolState, OnExitSetBoolState, OnEnterSetFloatState,
              OnEnterAddColliderState>();
    types.Add<TimerState, AfterCountdownAddFloatMockState>();
}

}  // namespace QZ::Game
