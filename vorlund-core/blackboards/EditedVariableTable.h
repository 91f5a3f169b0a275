#pragma once

#include "vorlund-core/blackboards/VariableTable.h"

namespace QZ::Vorlund::Core {

class CustomVariableBlackboard;

/// What the two blackboards whose variables come from content have in common.
class EditedVariableTable : public VariableTable {
public:
    static void Describe(TypeBuilder<EditedVariableTable> type);

    void CreateInitialDictionary() override {}
    /// Only the first call does anything.
    void ApplyOverrideBlackboards() override;

    using VariableTable::SetValueOrCreateNewAndSet;
    /// These write to the key's variable, else to that of its id, else to a new one.
    void SetValueOrCreateNewAndSet(const KeyRef& key, const Var<>& variable) override;
    void SetValueOrCreateNewAndSet(const KeyRef& key, const Any& value) override;
    /// A graph's variable leaves an empty entry.
    void ReplaceOrCreateAdd(const KeyRef& key, const Var<>& variable) override;
    void Remove(const KeyRef& key) override;
    void ClearAll();

    bool EditorShowCreationTree = false;

protected:
    EditedVariableTable() : VariableTable("Get()", true) {}

    void RebuildIndex();
    virtual void OnOverrideBlackboardApplied(const Object&) {}
    virtual void ApplyOverriders() {}

    bool _isOverridesApplied = false;

private:
    std::vector<Ref<CustomVariableBlackboard>> _overrideVariableBlackboards;
};

}  // namespace QZ::Vorlund::Core
