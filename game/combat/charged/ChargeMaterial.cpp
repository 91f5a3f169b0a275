/*
 * Feeds a charge, as a fraction of its range, to a material handler at each update. Entry binds
 * the three floats and finds the handler, and Show relies on both.
 */
#include "game/combat/charged/ChargeMaterial.h"

namespace QZ::Game {

void ChargingMaterialSetState::Describe(TypeBuilder<ChargingMaterialSetState> type) {
    type.Base<MonoStateComponent>()
        .Field("_currentChargeCVK", &ChargingMaterialSetState::_currentChargeCVK)
        .Field("_maxChargeCVK", &ChargingMaterialSetState::_maxChargeCVK)
        .Field("_minChargeCVK", &ChargingMaterialSetState::_minChargeCVK)
        .Field("_characterRendererCVK", &ChargingMaterialSetState::_characterRendererCVK);
}

void ChargingMaterialSetState::OnEnter() {
    _currentCharge = Bind(_currentChargeCVK);
    _maxCharge = Bind(_maxChargeCVK);
    _minCharge = Bind(_minChargeCVK);
    // Looked up once per entry, so a renderer put into the variable later is not noticed until the
    // state is entered again.
    _materialHandler = Bind(_characterRendererCVK)->Value()->GetComponent<ChargeMaterialHandler>();
    OnUpdate(&ChargingMaterialSetState::Show);
}

void ChargingMaterialSetState::Show() {
    // With a range of 0 to 100, a charge of 50 shows 0.5 and a charge of 100 shows 0. Without a
    // handler the state runs on and shows nothing.
    if (_materialHandler)
        _materialHandler->SetChargingPercentage(Percentage() >= 1 ? 0 : Percentage());
}

}  // namespace QZ::Game
