#include "game/characters/values/FloatVariableOperatorRunningState.h"

namespace QZ::Game {

using Running = FloatVariableOperatorRunningState;

void Running::Describe(TypeBuilder<Running> type) {
    type.Base<MonoStateComponent>()
        .Field("_operatorCVK", &Running::_operatorCVK)
        .Field("_alsoClear", &Running::_alsoClear);
}

void Running::OnEnter() {
    _operator = Bind(_operatorCVK);
    _operator->Value()->InitializeIfNot();
    _operator->Value()->StartIfNot();
}

void Running::OnExit() {
    _operator->Value()->StopIfNot();
    if (_alsoClear) _operator->Value()->ClearAllEffects();
}

}  // namespace QZ::Game
