#pragma once

#include "vorlund-core/variables/IVariableKeyProvider.h"

namespace QZ::Vorlund::Core {

class IVariableOwnerType {
public:
    virtual ~IVariableOwnerType() = default;
    virtual std::string ID() const = 0;
};

/// A main behaviour whose variables others can read and write by key.
class IVariableOwner {
public:
    using Key = const KeyRef&;

    virtual ~IVariableOwner() = default;
    virtual Ref<IVariableOwnerType> OwnerType() const = 0;
    virtual Any GetVariableValue(Key key) = 0;
    virtual void SetVariableValue(Key key, const Any& value) = 0;
    virtual bool ContainsVariable(Key key) = 0;

    Event<KeyRef> onVariableSetValue;
};

}  // namespace QZ::Vorlund::Core
