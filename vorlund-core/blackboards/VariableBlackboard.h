/*
 * Joins the engine-side blackboard bases with a table of variables edited in content, once as a
 * component and once as an asset. Neither builds its dictionary in code: loading fills the table,
 * and WhenLoaded then rebuilds the id index from it.
 */
#pragma once

#include "vorlund-core/blackboards/BaseVariableBlackboard.h"
#include "vorlund-core/blackboards/EditedVariableTable.h"

namespace QZ::Vorlund::Core {

/// A component whose variables come from content.
class VariableBlackboard : public BaseVariableBlackboard, public EditedVariableTable {
public:
    static void Describe(TypeBuilder<VariableBlackboard> type);

    // There is no separate creation step to wait for, so this holds from the outset.
    bool IsDictionaryCreated() const override { return true; }
    bool IsOverridesApplied() const override { return _isOverridesApplied; }
    bool InspectInScene() const { return _inspectInScene; }

    using EditedVariableTable::SetValueOrCreateNewAndSet;
    // An override hides the other overloads of its name, so the using declaration above is needed
    // to keep them callable.
    void SetValueOrCreateNewAndSet(const KeyRef& key, const Any& value) override;

protected:
    void WhenLoaded() override { RebuildIndex(); }
    void WhenStarted() override;

private:
    // Overrides from another blackboard are logged in the same way as those from overriders.
    void OnOverrideBlackboardApplied(const Object& other) override { LogOverride(other); }
    void ApplyOverriders() override;
    void LogOverride(const Object& source) const;

    bool _showDebug = false;
    bool _applyOverridesAtStart = false;
    bool _inspectInScene = false;
};

/// An asset whose variables come from content. Every holder of the asset sees what is written.
class ScriptableVariableBlackboard : public BaseScriptableVariableBlackboard,
                                     public EditedVariableTable {
public:
    static void Describe(TypeBuilder<ScriptableVariableBlackboard> type);

    bool IsDictionaryCreated() const override { return true; }
    bool IsOverridesApplied() const override { return _isOverridesApplied; }

protected:
    void WhenLoaded() override { RebuildIndex(); }
};

}  // namespace QZ::Vorlund::Core
