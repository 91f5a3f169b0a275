#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// What an actor runs after its overrides, to take variables from the global blackboards.
class VariableBlackboardImporterBase : public Component {
public:
    virtual void ImportVariables() = 0;
};

}  // namespace QZ::Vorlund::Core
