#pragma once

#include "engine/graph/GraphVariable.h"

namespace QZ::Vorlund::Engine {

/// Keeps the variables that graphs share with their scene.
class Blackboard : public Component {
public:
    static void Describe(TypeBuilder<Blackboard> type);

    /// The newest living blackboard with that `globalName`, if any.
    static Ref<Blackboard> FindGlobal(const std::string& name);

    /// Nothing when there is none.
    Shared<GraphVariable> FindVariable(const std::string& name) const {
        return _variables.Find(name);
    }
    GraphVariables& GetVariables() { return _variables; }

protected:
    void WhenCreated() override;

private:
    GraphVariables _variables;
    std::string _globalName;
};

}  // namespace QZ::Vorlund::Engine
