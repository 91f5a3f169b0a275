/*
 * Binds what a card needs to compare its item's price with the player's currency, and keeps the
 * obtainable flag up to date. The inventory comes from the player's blackboard, the price from the
 * item's own.
 */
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

void PricedItemState::BindInventory() {
    const auto inventory = _playerInventoryCVK->Get(PlayerBlackboard());
    _inventory = inventory ? inventory->Value() : nullptr;
}

void PricedItemState::BindCost() {
    // A missing item blackboard leaves the price null, which also drops one bound at an earlier
    // entry, and IsPriced then fails.
    _cost = _itemBlackboard ? _costCVK->Get(_itemBlackboard->Value()) : nullptr;
}

Ref<IVariableBlackboard> PricedItemState::PlayerBlackboard() const {
    return GlobalBlackboardKeeper::Get(_playerInventoryKey);
}

void StoreItemObtainableHandlerState::OnEnter() {
    BindInventory();
    BindItemBlackboard();
    BindObtainable();
    BindCost();
    if (!IsPriced()) return;
    OnChange(_cost, &StoreItemObtainableHandlerState::Refresh);
    Listen(_inventory, _inventory->onItemChanged, &StoreItemObtainableHandlerState::OnItemChanged);
    Refresh();
}

void StoreItemObtainableHandlerState::OnItemChanged(const std::string& key, int count) {
    // The count is taken as the total now held. At a cost of 4.99 the price is 4, so 4 gives true
    // and 3 gives false.
    if (key == Currency()) _isObtainable->SetValue(count >= Price());
}

}  // namespace QZ::Game
