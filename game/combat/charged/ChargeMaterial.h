#pragma once

#include "game/characters/values/FillMaterial.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

class ChargeMaterialHandler : public PercentageMaterialHandler {
    PropertyId ChargingValue() const override { return PropertyId("_ManualControl"); }
};

/// Shows an actor's charge on its renderer each frame. A full charge looks like an empty one.
class ChargingMaterialSetState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<ChargingMaterialSetState> type);

    float Percentage() const {
        return InverseLerp(_minCharge->Value(), _maxCharge->Value(), _currentCharge->Value());
    }

private:
    void OnEnter() override;
    void Show();

    Ref<floatCVK> _currentChargeCVK, _maxChargeCVK, _minChargeCVK;
    Ref<RendererCVK> _characterRendererCVK;
    Var<float> _currentCharge, _maxCharge, _minCharge;
    Ref<ChargeMaterialHandler> _materialHandler;
};

}  // namespace QZ::Game
