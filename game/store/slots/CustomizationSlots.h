#pragma once

// The things that a character can wear, and the places for them.
#include "game/Namespace.h"
#include "vorlund-core/variables/IdentityKeys.h"

namespace QZ::Game {

class CustomizationObject : public Component {
public:
    static void Describe(TypeBuilder<CustomizationObject> type);

    /// Empty when its key is not set.
    std::string CustomizationKey() const {
        return _customizationKey ? _customizationKey->ID() : "";
    }

private:
    Ref<GenericKey> _customizationKey;
};

class CustomizationSlotBase : public Component {
public:
    void Initialize() { OnInitialize(); }
    bool AddCustomizationObject(const Ref<CustomizationObject>& object) {
        return TryAddCustomizationObject(object);
    }

    /// True when the object has become the occupant.
    virtual bool TryAddCustomizationObject(const Ref<CustomizationObject>& object) = 0;
    /// Forgets the occupant, whatever its key. The object is neither destroyed nor moved.
    virtual bool TryUnbindCustomizationObject(const std::string& customizationKey,
                                              Ref<CustomizationObject>& unbindedObject) = 0;

protected:
    virtual void OnInitialize() {}
};

/// Holds one object, as a child in its own place.
class BasicCustomizationSlot : public CustomizationSlotBase {
public:
    static void Describe(TypeBuilder<BasicCustomizationSlot> type);

    const Ref<CustomizationObject>& CurrentOccupyingObject() const {
        return _currentOccupyingObject;
    }
    /// A new object then destroys the occupant, and is otherwise refused.
    bool AutoReplaces() const { return _autoReplace; }

    bool TryAddCustomizationObject(const Ref<CustomizationObject>& object) override;
    bool TryUnbindCustomizationObject(const std::string& customizationKey,
                                      Ref<CustomizationObject>& unbindedObject) override;

protected:
    virtual void OnOccupantReplaced() {}
    virtual void OnOccupied() {}

private:
    Ref<CustomizationObject> _currentOccupyingObject;
    bool _autoReplace = false;
};

}  // namespace QZ::Game
