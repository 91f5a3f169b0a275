#pragma once

#include "vorlund-core/variables/IVariableKeyProvider.h"

namespace QZ::Vorlund::Core {

/// The key of a variable that was created from a bare id. Held as a `Shared`; two that were made
/// apart are different keys, so such a variable is reached through its id.
class VariablePseudo : public Tracked, public virtual IVariableKeyProvider<> {
public:
    VariablePseudo() = default;
    VariablePseudo(std::string id, Type valueType) : _id(std::move(id)), _valueType(valueType) {}

    std::string StringID() const override { return _id; }
    void SetIDEditor(const std::string& id) override { _id = id; }
    bool ShowInSceneGUI() const override { return false; }
    std::string GlobalBlackboardID() const override {
        return "Pseudo-" + (_valueType ? _valueType.Name() : "");
    }
    std::string VariableID() const override { return _id; }
    Type ValueType() const override { return _valueType; }
    std::vector<std::string> ImportableBlackboardIDs() const override { return {}; }

private:
    std::string _id;
    Type _valueType;
};

}  // namespace QZ::Vorlund::Core
