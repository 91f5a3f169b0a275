/*
 * Hands the store's classes to a type registry in one call, group by group: the panel's pages, the
 * card's states, the card's actor with its blackboard, then the item data and the customization
 * slots.
 */
#include "game/store/StoreTypes.h"

#include "game/store/StorePage.h"
#include "game/store/cards/CardHandlers.h"
#include "game/store/cards/CardViews.h"
#include "game/store/cards/PricedItemState.h"
#include "game/store/cards/StoreItemDisplayerActor.h"
#include "game/store/items/InventoryData.h"
#include "game/store/items/ItemAssets.h"
#include "game/store/slots/CustomizationSlotHandler.h"
#include "game/store/slots/CustomizationSlots.h"
#include "game/store/slots/SkinnedObjectCustomizationSlot.h"

namespace QZ::Game {

void RegisterStoreTypes(TypeRegistry& types) {
    types.Add<InitializeStorePanelPage, ActiveStorePanelPage>();
    // The order does not follow inheritance: ActivateStoreDisplayerState and
    // StoreItemPurchaseHandlerState derive from PricedItemState, which is added further down.
    // Shared bases such as StoreItemView and OwnedItemView are added as well as the states built
    // on them.
    types.Add<ActivateStoreDisplayerState, StoreItemPurchaseHandlerState,
              StoreItemSelectedHandlerState>();
    types.Add<InitializeStoreDisplayerState, DisabledStoreDisplayerState, StoreItemView,
              StoreItemNotObtainableState, StoreItemObtainableState, OwnedItemView,
              StoreItemObtainedState, StoreItemSelectedState>();
    types.Add<PricedItemState, StoreItemObtainableHandlerState>();
    types.Add<StoreItemDisplayerActor, StoreItemDisplayerBlackboard>();
    types.Add<InventoryDataCVK, InventoryDataVBO>();
    types.Add<ItemKeyProvider, CD_ItemCountConfig, ItemRepresentationList>();
    types.Add<SlotKey, CustomizationObjectKey, CustomizationSlotHandler>();
    types.Add<CustomizationObject, CustomizationSlotBase, BasicCustomizationSlot>();
    types.Add<SkinnedObjectCustomizationSlot>();
}

}  // namespace QZ::Game
