#pragma once

#include "vorlund-core/variables/IVariableKeyProvider.h"

namespace QZ::Vorlund::Core {

class VariablePseudo;

using VariableDictionary = OrderedMap<KeyRef, Var<>>;

/// A map from keys to variables. Its writes copy values without change events, except for
/// `ReplaceOrCreateAdd`, which shares the variable object.
class IVariableBlackboard {
public:
    virtual ~IVariableBlackboard() = default;

    virtual std::string Name() const = 0;

    virtual void CreateAdd(const KeyRef& key) = 0;
    virtual void CreateAdd(const std::string& key, Type type, const Any& defaultValue) = 0;
    virtual void SetValueOrCreateNewAndSet(const std::string& key, Type type,
                                           const Any& defaultValue) = 0;
    virtual void SetValueOrCreateNewAndSet(const KeyRef& key, const Var<>& variable) = 0;
    virtual void SetValueOrCreateNewAndSet(const KeyRef& key, const Any& value) = 0;
    virtual void ReplaceOrCreateAdd(const KeyRef& key, const Var<>& variable) = 0;
    virtual void Remove(const KeyRef& key) = 0;
    /// Copies every value of this blackboard into the other.
    virtual void OverrideBlackboard(const Ref<IVariableBlackboard>& blackboard) = 0;

    virtual bool HasKey(const KeyRef& key) = 0;
    virtual Var<> GetBoxed(const KeyRef& key) = 0;
    /// The required lookups; nothing for a variable of another type. `key->Get(blackboard)` is the
    /// usual way to the first.
    template <class T>
    Var<T> Get(const Ref<IVariableKeyProvider<T>>& key) {
        return key->Get(this);
    }
    template <class T>
    Var<T> Get(const std::string& keyId) {
        return GetAs(keyId, TypeOf<T>()).template As<T>();
    }
    /// What a kind of blackboard implements for `Get`.
    virtual VariableView GetAs(const KeyRef& key, Type valueType) = 0;
    virtual VariableView GetAs(const std::string& keyId, Type valueType) = 0;

    // Each of these makes a new collection.
    virtual OrderedMap<std::string, Var<>> StringKeyDictionary() = 0;
    virtual std::vector<Var<>> Variables() = 0;
    virtual std::vector<Shared<VariablePseudo>> VariablePseudos() = 0;
};

/// The framework's own kinds of blackboard, as against a graph's.
class ICustomVariableBlackboard : public virtual IVariableBlackboard {
public:
    /// The live map.
    virtual VariableDictionary& Dictionary() = 0;
    virtual void ApplyOverrideBlackboards() = 0;
    virtual void CreateInitialDictionary() = 0;
};

/// Lookups that say nothing when the key is missing.
namespace VariableBlackboardExtensions {

template <class Key, class T>
bool TryGet(const Ref<IVariableBlackboard>& blackboard, const Ref<Key>& key,
            Shared<IVariable<T>>& variable) {
    return key->TryGet(blackboard, variable);
}

/// Writes with change events. One might expect any held key to be written, but a variable of
/// another type cannot take the value: it is left alone.
template <class Key>
void TrySet(const Ref<IVariableBlackboard>& blackboard, const Ref<Key>& key,
            const typename Key::Held& value) {
    if (Var<typename Key::Held> variable; key->TryGet(blackboard, variable))
        variable->SetValue(value);
}

}  // namespace VariableBlackboardExtensions

}  // namespace QZ::Vorlund::Core
