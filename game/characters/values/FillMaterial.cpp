#include "game/characters/values/FillMaterial.h"

#include "vorlund-core/foundation/math/VMath.h"

namespace QZ::Game {

void PercentageMaterialHandler::Describe(TypeBuilder<PercentageMaterialHandler> type) {
    type.Base<Component>()
        .Field("_renderer", &PercentageMaterialHandler::_renderer)
        .Field("_lerpFrom", &PercentageMaterialHandler::_lerpFrom)
        .Field("_lerpTo", &PercentageMaterialHandler::_lerpTo)
        .Method("SetChargingPercentage", &PercentageMaterialHandler::SetChargingPercentage);
}

void PercentageMaterialHandler::SetChargingPercentage(float percentage) {
    // One might expect the clamp of the blend to take any share, but no clamp makes a number of
    // a share that is none, as when the bounds meet at the value: that shows as the start.
    _block.SetFloat(ChargingValue(),
                    Lerp(_lerpFrom, _lerpTo, std::isnan(percentage) ? 0 : percentage));
    _renderer->SetPropertyBlock(_block);
}

void FillMaterialOnGameObjectState::Describe(TypeBuilder<FillMaterialOnGameObjectState> type) {
    type.Base<MonoStateComponent>()
        .Field("_fillObjectCVK", &FillMaterialOnGameObjectState::_fillObjectCVK)
        .Field("_currentCVK", &FillMaterialOnGameObjectState::_currentCVK)
        .Field("_maxCVK", &FillMaterialOnGameObjectState::_maxCVK)
        .Field("_minCVK", &FillMaterialOnGameObjectState::_minCVK);
}

void FillMaterialOnGameObjectState::OnEnter() {
    const Var<SharedList<Ref<GameObject>>> objects = Bind(_fillObjectCVK);
    _current = Bind(_currentCVK);
    _max = Bind(_maxCVK);
    _min = Bind(_minCVK);
    _fillMaterialHandler.clear();
    for (const Ref<GameObject>& object : *objects->Value())
        _fillMaterialHandler.push_back(object->GetComponent<FillMaterialHandler>());
    SetFill();
    OnChange(_current, &FillMaterialOnGameObjectState::SetFill);
}

void FillMaterialOnGameObjectState::SetFill() {
    const float percentage = VMath::GetPercentage(_min->Value(), _max->Value(), _current->Value());
    for (const auto& handler : _fillMaterialHandler) handler->SetChargingPercentage(percentage);
}

}  // namespace QZ::Game
