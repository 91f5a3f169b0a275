#pragma once

// The states that work out a card's flags, and that buy and select.
#include "engine/ui/Controls.h"
#include "game/store/cards/PricedItemState.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

/// Sets the three flags, lets the card take taps, and jumps to the view that fits.
class ActivateStoreDisplayerState : public PricedItemState {
public:
    static void Describe(TypeBuilder<ActivateStoreDisplayerState> type);

private:
    void OnEnter() override;

    Ref<CanvasGroupCVK> _canvasGroupCVK;
    Ref<boolCVK> _isObtainedCVK, _isSelectedCVK;
    Ref<stringCVK> _itemKeyCVK, _selectedItemKeyCVK;
};

/// Buys on a tap, and keeps the obtained flag true to the inventory.
class StoreItemPurchaseHandlerState : public PricedItemState {
public:
    static void Describe(TypeBuilder<StoreItemPurchaseHandlerState> type);

private:
    void OnEnter() override;
    void OnExit() override;
    void Purchase();
    void Refresh() { _isObtained->SetValue(_inventory->GetItemCount(_itemKey->Value()) > 0); }
    void OnItemChanged(const std::string& key, int) {
        if (key == _itemKey->Value()) Refresh();
    }

    Ref<boolCVK> _isObtainedCVK;
    Ref<stringCVK> _itemKeyCVK;
    Ref<Button> _purchasingButton;
    Var<bool> _isObtained;
    Var<std::string> _itemKey;
};

/// Selects on a tap, and keeps the selected flag true to the player's choice.
class StoreItemSelectedHandlerState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<StoreItemSelectedHandlerState> type);

private:
    void OnEnter() override;
    void OnExit() override;
    void Select();
    void Refresh() { _isSelected->SetValue(_selectedItemKey->Value() == _itemKey->Value()); }

    Ref<boolCVK> _isObtainedCVK, _isSelectedCVK;
    Ref<stringCVK> _itemKeyCVK, _selectedItemKeyCVK;
    Ref<BlackboardKey> _playerInventoryKey;
    Ref<Button> _selectionButton;
    Var<bool> _isObtained, _isSelected;
    Var<std::string> _itemKey, _selectedItemKey;
};

}  // namespace QZ::Game
