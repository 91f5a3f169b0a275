#pragma once

#include "engine/render/Renderer.h"
#include "game/Namespace.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// Shows a percentage through one shader value of a renderer, leaving its material alone.
class PercentageMaterialHandler : public Component {
public:
    static void Describe(TypeBuilder<PercentageMaterialHandler> type);

    /// Clamped; what is not a number counts as 0.
    void SetChargingPercentage(float percentage);

protected:
    virtual PropertyId ChargingValue() const = 0;

private:
    Ref<Renderer> _renderer;
    float _lerpFrom = 0;
    float _lerpTo = 0;
    MaterialPropertyBlock _block;
};

class FillMaterialHandler : public PercentageMaterialHandler {
    PropertyId ChargingValue() const override { return PropertyId("_Lerp"); }
};

/// Fills each listed object, which needs a `FillMaterialHandler`, as far as a value is between its
/// bounds.
class FillMaterialOnGameObjectState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<FillMaterialOnGameObjectState> type);

private:
    void OnEnter() override;
    void SetFill();

    Ref<ListGameObjectCVK> _fillObjectCVK;
    Ref<floatCVK> _currentCVK, _maxCVK, _minCVK;
    Var<float> _current, _max, _min;
    std::vector<Ref<FillMaterialHandler>> _fillMaterialHandler;
};

}  // namespace QZ::Game
