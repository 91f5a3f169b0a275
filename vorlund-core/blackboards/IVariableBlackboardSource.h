#pragma once

#include "vorlund-core/blackboards/IVariableBlackboard.h"

namespace QZ::Vorlund::Core {

/// A field that names a blackboard of any kind. Content gives just the reference.
struct IVariableBlackboardSource {
    static void Describe(TypeBuilder<IVariableBlackboardSource> type) {
        type.FieldPair("Blackboard", &IVariableBlackboardSource::Blackboard,
                       "_serializedJson_Blackboard", "_serializedObjects_Blackboard")
            .Shorthand("Blackboard");
    }

    Ref<IVariableBlackboard> Blackboard;
};

}  // namespace QZ::Vorlund::Core
