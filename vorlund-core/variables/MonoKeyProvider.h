#pragma once

#include "vorlund-core/variables/IVariableKeyProvider.h"

namespace QZ::Vorlund::Core {

/// A component that serves as a key. It has no id and no type unless a subclass reports them.
class MonoKeyProvider : public Component, public virtual IVariableKeyProvider<> {
public:
    std::string StringID() const override { return {}; }
    void SetIDEditor(const std::string&) override {}
    bool ShowInSceneGUI() const override { return false; }
    std::string GlobalBlackboardID() const override { return {}; }
    std::string VariableID() const override { return {}; }
    Type ValueType() const override { return {}; }
    std::vector<std::string> ImportableBlackboardIDs() const override { return {}; }
};

}  // namespace QZ::Vorlund::Core
