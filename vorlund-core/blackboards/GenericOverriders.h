/*
 * Provides overriders for a key type chosen by the subclass: one writes a single row, the other a
 * list of variables read from content. Both reach the blackboard through the overrider interface,
 * and the list converts its stored values to the held type as it writes.
 */
#pragma once

#include "vorlund-core/blackboards/Rows.h"

namespace QZ::Vorlund::Core {

/// Writes `_value` under `_key`.
template <class TKey>
class GenericSingularVBO : public RowOverrider<Preset<TKey, "_key", "_value">> {
public:
    static void Describe(TypeBuilder<GenericSingularVBO> type) {
        // The type of `type` depends on `TKey`, so `template` is needed for `Base<...>` to be
        // parsed as a template call.
        type.template Base<typename GenericSingularVBO::RowOverrider>().Field(
            "_runtimeSetValue", &GenericSingularVBO::_runtimeSetValue);
    }

    bool RuntimeSetValue() const { return _runtimeSetValue; }

private:
    bool _runtimeSetValue = false;
};

/// Writes any number of variables of one type: `"_variables": {"@keys/Health": 100}`.
template <class TKey>
class VarListVBO : public VariableBlackboardOverrider {
public:
    using Info = typename TKey::Field;

    static void Describe(TypeBuilder<VarListVBO> type) {
        type.template Base<VariableBlackboardOverrider>().Field(
            "_variables", &VarListVBO::_variables, &ReadKeyValues<Info>);
    }

    void ApplyOverrides(const Ref<BaseVariableBlackboard>& blackboard) override {
        // Written in list order, so if a key occurs twice the later value stays. An empty list
        // changes nothing.
        for (const Info& info : _variables) {
            Write(*blackboard, info.Key, PresetOf<typename TKey::Held>::ToValue(info.Value));
        }
    }

private:
    std::vector<Info> _variables;
};

}  // namespace QZ::Vorlund::Core
