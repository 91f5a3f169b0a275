#pragma once

#include "vorlund-core/blackboards/BaseVariableBlackboard.h"

namespace QZ::Vorlund::Core {

/// Writes preset values into a blackboard whose overrider location it is on, without change events.
/// Most subclasses are a `RowOverrider`, a `GenericSingularVBO` or a `VarListVBO`.
class VariableBlackboardOverrider : public Component {
public:
    static void Describe(TypeBuilder<VariableBlackboardOverrider> type);

    virtual void ApplyOverrides(const Ref<BaseVariableBlackboard>& blackboard) = 0;

protected:
    /// Skips a key that is not set. An empty `value` stands for the default of the key's type.
    static void Write(BaseVariableBlackboard& blackboard, const KeyRef& key, const Any& value);

private:
    std::string _note;
};

}  // namespace QZ::Vorlund::Core
