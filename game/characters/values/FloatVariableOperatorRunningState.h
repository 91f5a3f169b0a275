#pragma once

#include "game/characters/effects/FloatVariableOperatorComponent.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// Lets the effects on an actor run while it is entered.
class FloatVariableOperatorRunningState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<FloatVariableOperatorRunningState> type);

private:
    void OnEnter() override;
    void OnExit() override;

    Ref<FloatVariableOperatorComponentCVK> _operatorCVK;
    /// Without it, the effects wait for the next entry.
    bool _alsoClear = false;
    Var<Ref<FloatVariableOperatorComponent>> _operator;
};

}  // namespace QZ::Game
