/*
 * Fills in and switches the visible parts of a card: icon, price, buttons and labels. Each view
 * sets all the parts it governs when it is entered, so views can follow one another in any order
 * without cleaning up.
 */
#include "game/store/cards/CardViews.h"

namespace QZ::Game {

void InitializeStoreDisplayerState::Describe(TypeBuilder<InitializeStoreDisplayerState> type) {
    using Self = InitializeStoreDisplayerState;
    type.Base<MonoStateComponent>()
        .Field("_iconImage", &Self::_iconImage)
        .Field("_costText", &Self::_costText)
        .Field("_itemBlackboardCVK", &Self::_itemBlackboardCVK)
        .Field("_iconCVK", &Self::_iconCVK)
        .Field("_costCVK", &Self::_costCVK);
}

void InitializeStoreDisplayerState::OnEnter() {
    const Ref<IVariableBlackboard> item = Bind(_itemBlackboardCVK)->Value();
    const Var<Ref<Sprite>> icon = _iconCVK->Get(item);
    const Var<float> cost = _costCVK->Get(item);
    // Without both values the state does not finish, so a transition that waits for its finish,
    // like the actor's step from initializing to disabled, is not taken.
    if (!icon || !cost) return;
    _iconImage->sprite = icon->Value();
    // Cut the same way as PricedItemState::Price, so the card shows what is charged: 4.99 reads
    // "4".
    _costText->text = std::to_string(TruncateToInt(cost->Value()));
    Finish();
}

void DisabledStoreDisplayerState::Describe(TypeBuilder<DisabledStoreDisplayerState> type) {
    type.Base<MonoStateComponent>().Field("_canvasGroupCVK",
                                          &DisabledStoreDisplayerState::_canvasGroupCVK);
}

void StoreItemView::Describe(TypeBuilder<StoreItemView> type) {
    type.Base<MonoStateComponent>()
        .Field("_purchaseButtonParent", &StoreItemView::_purchaseButtonParent)
        .Field("_selectButtonParent", &StoreItemView::_selectButtonParent);
}

void StoreItemView::ShowButtons(bool purchase, bool select) {
    _purchaseButtonParent->SetActive(purchase);
    _selectButtonParent->SetActive(select);
}

void OwnedItemView::Describe(TypeBuilder<OwnedItemView> type) {
    type.Base<StoreItemView>()
        .Field("_selectLabelParent", &OwnedItemView::_selectLabelParent)
        .Field("_selectedLabelParent", &OwnedItemView::_selectedLabelParent);
}

void OwnedItemView::ShowLabel(bool selected) {
    // An owned item is not offered for sale, so the purchase button goes whichever label is shown.
    ShowButtons(false, true);
    _selectLabelParent->SetActive(!selected);
    _selectedLabelParent->SetActive(selected);
}

}  // namespace QZ::Game
