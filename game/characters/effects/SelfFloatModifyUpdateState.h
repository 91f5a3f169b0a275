#pragma once

#include "game/Namespace.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// Changes one float of its actor in every frame, by a constant rate or that of a variable.
class SelfFloatModifyUpdateState : public MonoStateComponent {
public:
    enum class Operation { Multiply, Divide, Subtract, Add };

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
