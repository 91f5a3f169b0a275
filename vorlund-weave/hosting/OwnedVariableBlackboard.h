#pragma once

#include "vorlund-core/blackboards/EditedVariableTable.h"
#include "vorlund-weave/Namespace.h"

namespace QZ::Vorlund::Weave {

/// A blackboard held as a value by the component that owns it, and kept in that component's
/// saved data. A copy of the component gets a copy of it.
class OwnedVariableBlackboard : public Tracked, public EditedVariableTable {
public:
    static void Describe(TypeBuilder<OwnedVariableBlackboard> type) {
        type.Base<EditedVariableTable>();
    }

    std::string Name() const override { return "Owned blackboard"; }
    /// Content fills the variables alone; this indexes them by their ids.
    void Index() { RebuildIndex(); }
};

}  // namespace QZ::Vorlund::Weave
