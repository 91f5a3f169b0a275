/*
 * Lets a slot hold one object at a time, placed as a child where the slot is. Adding to an
 * occupied slot either fails or unbinds and destroys the old object first, and derived slots join
 * in through `OnOccupantReplaced` and `OnOccupied`.
 */
#include "game/store/slots/CustomizationSlots.h"

namespace QZ::Game {

void CustomizationObject::Describe(TypeBuilder<CustomizationObject> type) {
    type.Base<Component>().Field("_customizationKey", &CustomizationObject::_customizationKey);
}

void BasicCustomizationSlot::Describe(TypeBuilder<BasicCustomizationSlot> type) {
    type.Base<CustomizationSlotBase>()
        .Field("_currentOccupyingObject", &BasicCustomizationSlot::_currentOccupyingObject)
        .Field("_autoReplace", &BasicCustomizationSlot::_autoReplace);
}

bool BasicCustomizationSlot::TryAddCustomizationObject(const Ref<CustomizationObject>& object) {
    const Ref<Transform> worn = object->GetTransform(), slot = GetTransform();
    if (Ref<CustomizationObject> old = _currentOccupyingObject) {
        if (!_autoReplace) return false;
        // Replacing would destroy the very object that is offered again, and leave the slot
        // holding a dead one; the object stays worn instead.
        if (old == object) return true;
        // `old` is also the output, and receives the same object back. The call is virtual, so a
        // derived slot's own unbinding runs too, and the slot is already empty when
        // `OnOccupantReplaced` is called.
        TryUnbindCustomizationObject(old->CustomizationKey(), old);
        Destroy(old->GetGameObject());
        OnOccupantReplaced();
    }
    _currentOccupyingObject = object;
    worn->SetParent(slot);
    worn->SetPositionAndRotation(slot->Position(), slot->Rotation());
    // Comes last because an override may read `CurrentOccupyingObject()`, which must be the new
    // object by then.
    OnOccupied();
    return true;
}

bool BasicCustomizationSlot::TryUnbindCustomizationObject(
    const std::string&, Ref<CustomizationObject>& unbindedObject) {
    // Emptying and handing over are one step. An empty slot gives a null object and false.
    unbindedObject = std::exchange(_currentOccupyingObject, {});
    return static_cast<bool>(unbindedObject);
}

}  // namespace QZ::Game
