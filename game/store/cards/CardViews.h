#pragma once

// The states that only set how a card looks. None undoes anything at its exit.
#include "engine/ui/Text.h"
#include "game/Namespace.h"
#include "vorlund-core/states/MonoStateComponent.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

/// Shows the item's icon and its price, without its fraction, and finishes.
class InitializeStoreDisplayerState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<InitializeStoreDisplayerState> type);

private:
    void OnEnter() override;

    Ref<Image> _iconImage;
    Ref<Text> _costText;
    Ref<IVariableBlackboardCVK> _itemBlackboardCVK;
    Ref<SpriteCVK> _iconCVK;
    Ref<floatCVK> _costCVK;
};

class DisabledStoreDisplayerState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<DisabledStoreDisplayerState> type);

private:
    void OnEnter() override { Bind(_canvasGroupCVK)->Value()->interactable = false; }

    Ref<CanvasGroupCVK> _canvasGroupCVK;
};

/// A view that shows at most one of the card's two buttons.
class StoreItemView : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<StoreItemView> type);

protected:
    void ShowButtons(bool purchase, bool select);

private:
    Ref<GameObject> _purchaseButtonParent, _selectButtonParent;
};

class StoreItemNotObtainableState : public StoreItemView {
    void OnEnter() override { ShowButtons(false, false); }
};

class StoreItemObtainableState : public StoreItemView {
    void OnEnter() override { ShowButtons(true, false); }
};

/// A view that shows the select button, with one of its two labels.
class OwnedItemView : public StoreItemView {
public:
    static void Describe(TypeBuilder<OwnedItemView> type);

protected:
    void ShowLabel(bool selected);

private:
    Ref<GameObject> _selectLabelParent, _selectedLabelParent;
};

class StoreItemObtainedState : public OwnedItemView {
    void OnEnter() override { ShowLabel(false); }
};

class StoreItemSelectedState : public OwnedItemView {
    void OnEnter() override { ShowLabel(true); }
};

}  // namespace QZ::Game
