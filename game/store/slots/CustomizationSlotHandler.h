#pragma once

#include "game/store/slots/CustomizationSlots.h"
#include "vorlund-core/foundation/collections/Pair.h"

namespace QZ::Game {

class SlotKey : public DataAsset {
public:
    static void Describe(TypeBuilder<SlotKey> type);
};

class CustomizationObjectKey : public DataAsset {
public:
    static void Describe(TypeBuilder<CustomizationObjectKey> type);
};

using KeySlotPair = Pair<Ref<SlotKey>, Ref<CustomizationSlotBase>>;

/// A character's slots, by key. Of two slots with one key, the first counts.
class CustomizationSlotHandler : public Component {
public:
    static void Describe(TypeBuilder<CustomizationSlotHandler> type);

    /// Both log an unknown slot key, and return false for it.
    virtual bool TryAddCustomizationObject(const Ref<SlotKey>& slotKey,
                                           const Ref<CustomizationObject>& object);
    virtual bool TryUnbindCustomizationObject(const Ref<SlotKey>& slotKey,
                                              const std::string& customizationKey,
                                              Ref<CustomizationObject>& unbindedObject);

private:
    void WhenCreated() override;
    Ref<CustomizationSlotBase> SlotOf(const Ref<SlotKey>& slotKey) const;
    /// The form that graphs can call.
    void ApplyItem(const Ref<SlotKey>& slotKey, const Ref<GameObject>& itemTemplate);

    std::vector<KeySlotPair> _keySlotPairList;
    OrderedMap<Ref<SlotKey>, Ref<CustomizationSlotBase>> _slotDictionary;
};

namespace CustomizationSystemExtension {

/// Puts a copy of the template in the slot. A copy that the slot refuses is destroyed again.
void ApplyItemCustomizationToSlot(const Ref<SlotKey>& slotKey,
                                  const Ref<CustomizationSlotHandler>& slotHandler,
                                  const Ref<GameObject>& itemTemplate);

}  // namespace CustomizationSystemExtension

}  // namespace QZ::Game
