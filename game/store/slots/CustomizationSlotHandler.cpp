/*
 * Finds a character's slot by its key and passes objects on to it, or takes them back. The pairs
 * set in content become a dictionary in `WhenCreated`, and `SlotOf` looks there for both adding
 * and unbinding, so no slot is found before that has run. `ApplyItemCustomizationToSlot` builds on
 * this: it copies a template and offers the copy to the handler.
 */
#include "game/store/slots/CustomizationSlotHandler.h"

namespace QZ::Game {

void SlotKey::Describe(TypeBuilder<SlotKey> type) {
    type.Base<DataAsset>().Attribute(CreatableAsset{"Customization/Slot Key", "SlotKey_"});
}

void CustomizationObjectKey::Describe(TypeBuilder<CustomizationObjectKey> type) {
    type.Base<DataAsset>().Attribute(
        CreatableAsset{"Customization/Customization Object Key", "CusObjKey_"});
}

void CustomizationSlotHandler::Describe(TypeBuilder<CustomizationSlotHandler> type) {
    // Content and graphs use these texts, not the C++ names: the method is `ApplyItem` here and
    // `ApplyItemCustomizationToSlot` there.
    type.Base<Component>()
        .Field("_keySlotPairList", &CustomizationSlotHandler::_keySlotPairList)
        .Method("ApplyItemCustomizationToSlot", &CustomizationSlotHandler::ApplyItem);
}

void CustomizationSlotHandler::WhenCreated() {
    _slotDictionary.Clear();
    for (const KeySlotPair& pair : _keySlotPairList) {
        // Later pairs with the same key are skipped. `Add` would throw on them.
        if (!_slotDictionary.Contains(pair.Key)) _slotDictionary.Add(pair.Key, pair.Value);
    }
}

bool CustomizationSlotHandler::TryAddCustomizationObject(const Ref<SlotKey>& slotKey,
                                                         const Ref<CustomizationObject>& object) {
    const Ref<CustomizationSlotBase> slot = SlotOf(slotKey);
    // A key that is listed with an empty slot also gives false, but without the log line of
    // `SlotOf`.
    return slot && slot->TryAddCustomizationObject(object);
}

bool CustomizationSlotHandler::TryUnbindCustomizationObject(
    const Ref<SlotKey>& slotKey, const std::string& customizationKey,
    Ref<CustomizationObject>& unbindedObject) {
    // Cleared first, so that after an unknown key the caller does not go on with an object from an
    // earlier call.
    unbindedObject = nullptr;
    const Ref<CustomizationSlotBase> slot = SlotOf(slotKey);
    return slot && slot->TryUnbindCustomizationObject(customizationKey, unbindedObject);
}

Ref<CustomizationSlotBase> CustomizationSlotHandler::SlotOf(const Ref<SlotKey>& slotKey) const {
    if (const Ref<CustomizationSlotBase>* slot = _slotDictionary.Find(slotKey)) return *slot;
    Log::Info("Slot Key " + (slotKey ? slotKey->Name() : "null") + " doesn't exist", this);
    return nullptr;
}

void CustomizationSlotHandler::ApplyItem(const Ref<SlotKey>& slotKey,
                                         const Ref<GameObject>& itemTemplate) {
    CustomizationSystemExtension::ApplyItemCustomizationToSlot(slotKey, this, itemTemplate);
}

void CustomizationSystemExtension::ApplyItemCustomizationToSlot(
    const Ref<SlotKey>& slotKey, const Ref<CustomizationSlotHandler>& slotHandler,
    const Ref<GameObject>& itemTemplate) {
    CustomizationSlotHandler& handler = *slotHandler;
    // Checked on the template, before anything is made, so this failure leaves no copy to clean
    // up.
    if (!itemTemplate->GetComponent<CustomizationObject>()) {
        return Log::Error("The template " + itemTemplate->Name() + " has no CustomizationObject",
                          slotHandler);
    }
    // The slot gets the copy and never the template, so one template can be applied many times.
    const Ref<GameObject> item = Instantiate(itemTemplate);
    // One might expect a refused copy to be left alone. Nobody holds it, and it would stand in the
    // scene where it was made, so it goes.
    if (!handler.TryAddCustomizationObject(slotKey, item->GetComponent<CustomizationObject>()))
        Destroy(item);
}

}  // namespace QZ::Game
