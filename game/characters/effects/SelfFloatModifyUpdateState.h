#pragma once

#include "game/characters/effects/Arithmetic.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// Changes one float of its actor in every frame, by a constant rate or that of a variable.
class SelfFloatModifyUpdateState : public MonoStateComponent {
public:
    using Operation = Arithmetic;

    static void Describe(TypeBuilder<SelfFloatModifyUpdateState> type);

private:
    void OnEnter() override;
    void Modify();

    Ref<floatCVK> _modifiedValueCVK, _modifyRateCVK;
    float _defaultModifyRate = 0;
    Operation _operation = Operation::Multiply;
    bool _isPerSecond = true;
    Var<float> _modifiedValue, _modifyRate;
};

}  // namespace QZ::Game
