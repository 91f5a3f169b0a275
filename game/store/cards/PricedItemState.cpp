#include "game/store/cards/PricedItemState.h"

#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"

namespace QZ::Game {

void PricedItemState::Describe(TypeBuilder<PricedItemState> type) {
    type.Base<MonoStateComponent>()
        .Field("_itemBlackboardCVK", &PricedItemState::_itemBlackboardCVK)
        .Field("_playerInventoryKey", &PricedItemState::_playerInventoryKey)
        .Field("_playerInventoryCVK", &PricedItemState::_playerInventoryCVK)
        .Field("_currencyKey", &PricedItemState::_currencyKey)
        .Field("_costCVK", &PricedItemState::_costCVK)
        .Field("_isObtainableCVK", &PricedItemState::_isObtainableCVK);
}

bool PricedItemState::BindPurse() {
    const auto inventory = _playerInventoryCVK->Get(PlayerBlackboard());
    if (!inventory) return false;
    _inventory = inventory->Value();
    return (_cost = _costCVK->Get(Bind(_itemBlackboardCVK)->Value())) &&
           (_isObtainable = Bind(_isObtainableCVK));
}

Ref<IVariableBlackboard> PricedItemState::PlayerBlackboard() const {
    return GlobalBlackboardKeeper::Get(_playerInventoryKey);
}

void StoreItemObtainableHandlerState::OnEnter() {
    if (!BindPurse()) return;
    OnChange(_cost, &StoreItemObtainableHandlerState::Refresh);
    Listen(_inventory, _inventory->onItemChanged, &StoreItemObtainableHandlerState::OnItemChanged);
    Refresh();
}

void StoreItemObtainableHandlerState::OnItemChanged(const std::string& key, int count) {
    if (key == Currency()) _isObtainable->SetValue(count >= Price());
}

}  // namespace QZ::Game
