#pragma once

#include "vorlund-core/blackboards/BaseVariableBlackboard.h"
#include "vorlund-core/blackboards/VariableTable.h"

namespace QZ::Vorlund::Core {

/// A blackboard whose variables are fixed by code, and built on first use. Most subclasses are a
/// `RowBlackboard`.
class CustomVariableBlackboard : public BaseVariableBlackboard, public VariableTable {
public:
    static void Describe(TypeBuilder<CustomVariableBlackboard> type);
    CustomVariableBlackboard() : VariableTable("Get(IVariableKeyProvider<T> key)", false) {}

    bool IsInitialized() const { return _isInitialized; }
    bool IsDictionaryCreated() const override { return _isInitialized; }
    /// Never: overrides are applied anew at every call, so that they follow a rebuild.
    bool IsOverridesApplied() const override { return false; }

    /// Builds the map anew, with new variable objects.
    void CreateInitialDictionary() override;
    void ApplyOverrideBlackboards() override;

    using VariableTable::SetValueOrCreateNewAndSet;
    /// A variable that this creates takes over the import flags too.
    void SetValueOrCreateNewAndSet(const KeyRef& key, const Var<>& variable) override;
    void SetValueOrCreateNewAndSet(const KeyRef& key, const Any& value) override;
    /// Does nothing: what code defines stays.
    void Remove(const KeyRef&) override {}

    /// Throws `std::invalid_argument` for a key or an id that is held already. One might expect
    /// the key to be added before its id is found taken, but a key without its id would be lost
    /// to every lookup by id: nothing is added.
    template <class Key>
    void AddAndCreate(const Ref<Key>& key, const typename Key::Held& value) {
        EnsureDictionary();
        Insert(key, key->CreateVariable(value));
    }

protected:
    virtual VariableDictionary CreateBlackboard() = 0;

private:
    void ApplyOverrideList();

    std::vector<Ref<CustomVariableBlackboard>> _overrideBlackboards;
    bool _isApplyingOverrides = false;
};

}  // namespace QZ::Vorlund::Core
