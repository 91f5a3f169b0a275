#pragma once

// The states of the store's panel.
#include "game/store/items/ItemAssets.h"
#include "vorlund-core/actors/ActorGroup.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// Makes a card for each item at every entry. It never finishes.
class InitializeStorePanelPage : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<InitializeStorePanelPage> type);

private:
    void OnEnter() override;
    void CreateCard(const ItemKPToSVBPair& item);
    /// False when the card lacks a variable, which has then been reported.
    bool Introduce(IActor& card, const ItemKPToSVBPair& item);

    Ref<Transform> _storeDisplayerParent;
    Ref<ItemRepresentationList> _itemRepresentationList;
    Ref<GameObjectCVK> _storeDisplayerPrefabCVK;
    Ref<IVariableBlackboardCVK> _itemBlackboardCVK;
    Ref<stringCVK> _itemKeyCVK;
    Ref<ActorGroup> _displayerGroup;
};

/// The cards are activated for as long as this is entered.
class ActiveStorePanelPage : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<ActiveStorePanelPage> type);

private:
    void OnEnter() override { SetActivated(true); }
    void OnExit() override { SetActivated(false); }
    void SetActivated(bool activated);

    Ref<ActorGroup> _displayerGroup;
    Ref<boolCVK> _activatedCVK;
};

}  // namespace QZ::Game
