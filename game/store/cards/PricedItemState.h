#pragma once

#include "game/store/items/InventoryData.h"
#include "game/store/items/ItemAssets.h"
#include "vorlund-core/blackboards/BlackboardKey.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// A state of a card that compares the item's price with the player's currency.
class PricedItemState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<PricedItemState> type);

protected:
    // Each binds one variable, and reports it when it is missing. The first throws when the
    // player's blackboard is not registered.
    void BindInventory();
    void BindItemBlackboard() { _itemBlackboard = Bind(_itemBlackboardCVK); }
    void BindObtainable() { _isObtainable = Bind(_isObtainableCVK); }
    /// Looked up in the item's own variables, and so only where there are some to look in.
    void BindCost();
    /// True when every variable above is bound.
    bool IsPriced() const { return _inventory && _itemBlackboard && _isObtainable && _cost; }
    Ref<IVariableBlackboard> PlayerBlackboard() const;
    std::string Currency() const { return _currencyKey->Key(); }
    /// A price loses its fraction.
    int Price() const { return TruncateToInt(_cost->Value()); }
    bool CanAfford() const { return _inventory->CanRemoveItem(Currency(), Price()); }

    Shared<InventoryData> _inventory;
    Var<Ref<IVariableBlackboard>> _itemBlackboard;
    Var<float> _cost;
    Var<bool> _isObtainable;

private:
    Ref<IVariableBlackboardCVK> _itemBlackboardCVK;
    Ref<BlackboardKey> _playerInventoryKey;
    Ref<InventoryDataCVK> _playerInventoryCVK;
    Ref<ItemKeyProvider> _currencyKey;
    Ref<floatCVK> _costCVK;
    Ref<boolCVK> _isObtainableCVK;
};

/// Keeps the obtainable flag true to the price and to each change of the currency.
class StoreItemObtainableHandlerState : public PricedItemState {
    void OnEnter() override;
    void Refresh() { _isObtainable->SetValue(CanAfford()); }
    void OnItemChanged(const std::string& key, int count);
};

}  // namespace QZ::Game
