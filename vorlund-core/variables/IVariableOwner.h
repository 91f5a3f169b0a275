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

/// `holder` is a scene object or a component. Both throw when it has no variable owner.
namespace KGameObjectExtension {

template <class T>
T GetVariableValue(const auto& holder, IVariableOwner::Key key) {
    return holder->template GetComponent<IVariableOwner>()->GetVariableValue(key).template As<T>();
}

template <class T>
void SetVariableValue(const auto& holder, IVariableOwner::Key key, const T& value) {
    holder->template GetComponent<IVariableOwner>()->SetVariableValue(key, Any(value));
}

}  // namespace KGameObjectExtension

}  // namespace QZ::Vorlund::Core
