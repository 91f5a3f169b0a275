#include "game/store/StorePage.h"

namespace QZ::Game {

void InitializeStorePanelPage::Describe(TypeBuilder<InitializeStorePanelPage> type) {
    using Self = InitializeStorePanelPage;
    type.Base<MonoStateComponent>()
        .Field("_storeDisplayerParent", &Self::_storeDisplayerParent)
        .Field("_itemRepresentationList", &Self::_itemRepresentationList)
        .Field("_storeDisplayerPrefabCVK", &Self::_storeDisplayerPrefabCVK)
        .Field("_itemBlackboardCVK", &Self::_itemBlackboardCVK)
        .Field("_itemKeyCVK", &Self::_itemKeyCVK)
        .Field("_displayerGroup", &Self::_displayerGroup);
}

void InitializeStorePanelPage::OnEnter() {
    if (!_itemRepresentationList) return;
    for (const ItemKPToSVBPair& item : _itemRepresentationList->Pairs()) {
        // One might expect a broken item to end the entry there. It is logged, and the items after
        // it still get their cards.
        Guarded(this, [&] { CreateCard(item); });
    }
}

void InitializeStorePanelPage::CreateCard(const ItemKPToSVBPair& item) {
    const std::string key = item.KeyProvider->Key();
    const Var<Ref<GameObject>> variable = _storeDisplayerPrefabCVK->Get(item.SVB);
    if (!variable) return;
    const Ref<GameObject> original = variable->Value();
    if (!original || !original->GetComponentInChildren<IActor>()) {
        return Log::Error("The item " + key + " has no card template with an actor", this);
    }
    const Ref<GameObject> object = Instantiate(original, _storeDisplayerParent);
    const auto card = object->GetComponentInChildren<IActor>();
    // One might expect a card that lacks its item's variables to stay where it was made. It could
    // never show or sell its item, so it goes at once, and the cards after it are still made.
    if (!Introduce(*card, item)) return DestroyImmediate(object);
    card->InitializeIfNot();
    _displayerGroup->AddActor(card);
}

bool InitializeStorePanelPage::Introduce(IActor& card, const ItemKPToSVBPair& item) {
    card.PrepareBlackboardIfNot();
    const auto variables = _itemBlackboardCVK->Get(card.GetVariableBlackboard());
    const auto key = _itemKeyCVK->Get(card.GetVariableBlackboard());
    if (!variables || !key) return false;
    variables->SetValue(item.SVB);
    key->SetValue(item.KeyProvider->Key());
    return true;
}

void ActiveStorePanelPage::Describe(TypeBuilder<ActiveStorePanelPage> type) {
    type.Base<MonoStateComponent>()
        .Field("_displayerGroup", &ActiveStorePanelPage::_displayerGroup)
        .Field("_activatedCVK", &ActiveStorePanelPage::_activatedCVK);
}

void ActiveStorePanelPage::SetActivated(bool activated) {
    for (const Ref<IActor>& card : _displayerGroup->Actors()) {
        // One might expect every card to be told. A finished card has let go of its variables,
        // so it is passed over, not the cards after it.
        const Ref<IVariableBlackboard> blackboard = card->GetVariableBlackboard();
        if (!blackboard) continue;
        if (const auto flag = _activatedCVK->Get(blackboard)) flag->SetValue(activated);
    }
}

}  // namespace QZ::Game
