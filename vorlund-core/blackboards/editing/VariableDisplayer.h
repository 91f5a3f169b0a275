#pragma once

#include "vorlund-core/blackboards/IVariableBlackboard.h"

namespace QZ::Vorlund::Core {

/// One variable's row in an editor's view of a blackboard.
struct VariableDisplayer {
    struct Values {
        std::string ID() const { return Key->VariableID(); }
        /// "Health : 100".
        std::string GetFoldoutName() const;

        KeyRef Key;
        Var<> Variable;
    };

    void Remove() const { Blackboard->Remove(Value.Key); }

    Values Value;
    Ref<IVariableBlackboard> Blackboard;
};

struct VariableDisplayerGroup {
    std::string GroupName;
    std::vector<VariableDisplayer> Displayers;
};

}  // namespace QZ::Vorlund::Core
