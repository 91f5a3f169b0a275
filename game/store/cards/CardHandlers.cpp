/*
 * Works out a card's flags from the player's inventory and choice, and turns taps into purchases
 * and selections. Each state binds its variables on entry and gives up quietly if one is missing,
 * so the handlers that run later use them without testing again. Taps change the inventory or the
 * player's choice; the flags then follow through change events, and the card's actor picks its
 * view from such flags.
 */
#include "game/store/cards/CardHandlers.h"

#include "game/store/cards/StoreItemDisplayerActor.h"
#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"

namespace QZ::Game {

void ActivateStoreDisplayerState::Describe(TypeBuilder<ActivateStoreDisplayerState> type) {
    type.Base<PricedItemState>()
        .Field("_canvasGroupCVK", &ActivateStoreDisplayerState::_canvasGroupCVK)
        .Field("_isObtainedCVK", &ActivateStoreDisplayerState::_isObtainedCVK)
        .Field("_isSelectedCVK", &ActivateStoreDisplayerState::_isSelectedCVK)
        .Field("_itemKeyCVK", &ActivateStoreDisplayerState::_itemKeyCVK)
        .Field("_selectedItemKeyCVK", &ActivateStoreDisplayerState::_selectedItemKeyCVK);
}

void ActivateStoreDisplayerState::OnEnter() {
    // The lookups all run before the single test below, so one entry reports each variable that is
    // missing. BindItemBlackboard has to come before BindCost, which looks for the price inside
    // the item's blackboard.
    BindInventory();
    const Var<std::string> choice = _selectedItemKeyCVK->Get(PlayerBlackboard());
    const Var<std::string> itemKey = Bind(_itemKeyCVK);
    BindItemBlackboard();
    BindObtainable();
    const Var<bool> isObtained = Bind(_isObtainedCVK), isSelected = Bind(_isSelectedCVK);
    const Var<Ref<CanvasGroup>> canvasGroup = Bind(_canvasGroupCVK);
    BindCost();
    if (!(IsPriced() && choice && itemKey && isObtained && isSelected && canvasGroup)) return;

    const std::string item = itemKey->Value();
    const bool obtainable = CanAfford(), obtained = _inventory->GetItemCount(item) > 0,
               selected = choice->Value() == item;
    // The flags are written before the jump, so that conditions which read them find present
    // values once the new view is in place.
    _isObtainable->SetValue(obtainable);
    isObtained->SetValue(obtained);
    isSelected->SetValue(selected);
    canvasGroup->Value()->interactable = true;

    const auto card = GetActor().As<IObtainableActor>();
    // Owning the item outranks its price. With a count of 1 and too little currency left, the card
    // goes to the obtained or selected view and never to the not-obtainable one. A chosen item
    // that is not owned is still shown by its price.
    if (obtained) return selected ? card->SetSelected() : card->SetObtained();
    obtainable ? card->SetObtainable() : card->SetNotObtainable();
}

void StoreItemPurchaseHandlerState::Describe(TypeBuilder<StoreItemPurchaseHandlerState> type) {
    type.Base<PricedItemState>()
        .Field("_isObtainedCVK", &StoreItemPurchaseHandlerState::_isObtainedCVK)
        .Field("_itemKeyCVK", &StoreItemPurchaseHandlerState::_itemKeyCVK)
        .Field("_purchasingButton", &StoreItemPurchaseHandlerState::_purchasingButton);
}

void StoreItemPurchaseHandlerState::OnEnter() {
    BindInventory();
    BindItemBlackboard();
    BindObtainable();
    _isObtained = Bind(_isObtainedCVK);
    _itemKey = Bind(_itemKeyCVK);
    BindCost();
    if (!(IsPriced() && _isObtained && _itemKey)) return;
    // Subscribed only once everything is bound, because OnItemChanged and Purchase use the
    // variables without a null test.
    Listen(_inventory, _inventory->onItemChanged, &StoreItemPurchaseHandlerState::OnItemChanged);
    _purchasingButton->onClick.AddListener({this, &StoreItemPurchaseHandlerState::Purchase});
}

void StoreItemPurchaseHandlerState::OnExit() {
    if (_purchasingButton)
        _purchasingButton->onClick.RemoveListener({this, &StoreItemPurchaseHandlerState::Purchase});
}

void StoreItemPurchaseHandlerState::Purchase() {
    // One might expect the obtainable flag to settle it. The inventory is asked as well: its bulk
    // changes raise no event that the flags follow, and a stale flag would sell below the price.
    Refresh();
    // The test and the payment both use Price(), so they agree on the truncated amount: a cost of
    // 4.99 is checked as 4 and paid as 4. An owned item stops here, so a second tap does not pay
    // again.
    if (!_isObtainable->Value() || _isObtained->Value() || !CanAfford()) return;
    _inventory->RemoveItem(Currency(), Price());
    _inventory->AddItem(_itemKey->Value(), 1);
}

void StoreItemSelectedHandlerState::Describe(TypeBuilder<StoreItemSelectedHandlerState> type) {
    using Self = StoreItemSelectedHandlerState;
    type.Base<MonoStateComponent>()
        .Field("_isObtainedCVK", &Self::_isObtainedCVK)
        .Field("_isSelectedCVK", &Self::_isSelectedCVK)
        .Field("_itemKeyCVK", &Self::_itemKeyCVK)
        .Field("_playerInventoryKey", &Self::_playerInventoryKey)
        .Field("_selectedItemKeyCVK", &Self::_selectedItemKeyCVK)
        .Field("_selectionButton", &Self::_selectionButton);
}

void StoreItemSelectedHandlerState::OnEnter() {
    // The choice lives on the player's blackboard and is shared by the cards, while the flags and
    // the key below are bound per card.
    _selectedItemKey =
        GlobalBlackboardKeeper::GetVariable(_playerInventoryKey, _selectedItemKeyCVK);
    _isObtained = Bind(_isObtainedCVK);
    _isSelected = Bind(_isSelectedCVK);
    _itemKey = Bind(_itemKeyCVK);
    if (!(_selectedItemKey && _isObtained && _isSelected && _itemKey)) return;
    // Hearing the shared choice is what clears the old card: when it goes from "a" to "b", the
    // card of "a" sets its flag to false and the card of "b" to true.
    OnChange(_selectedItemKey, &StoreItemSelectedHandlerState::Refresh);
    _selectionButton->onClick.AddListener({this, &StoreItemSelectedHandlerState::Select});
    // The subscription tells only of later changes, so the flag is set once for the choice as it
    // stands.
    Refresh();
}

void StoreItemSelectedHandlerState::OnExit() {
    // It stops hearing the player's choice before it lets go of the button.
    StopListening();
    if (_selectionButton)
        _selectionButton->onClick.RemoveListener({this, &StoreItemSelectedHandlerState::Select});
}

void StoreItemSelectedHandlerState::Select() {
    // Only the choice is written. The selected flag follows through Refresh, which the change of
    // the choice sets off.
    if (_isObtained->Value() && !_isSelected->Value())
        _selectedItemKey->SetValue(_itemKey->Value());
}

}  // namespace QZ::Game
