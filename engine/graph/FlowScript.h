#pragma once

#include "engine/graph/GraphVariable.h"

namespace QZ::Vorlund::Engine {

class Graph;

/// A flow graph as content gives it: the variables that it needs, and its nodes.
class FlowScript : public DataAsset {
public:
    static void Describe(TypeBuilder<FlowScript> type);

    const GraphVariables& DeclaredVariables() const { return _variables; }
    /// A graph of its own that works on `variables`. Those that it lacks are added to it.
    Shared<Graph> Instantiate(GraphVariables& variables, const std::string& ownerName) const;

protected:
    void CheckContent(ValueReader& reader) override;

private:
    GraphVariables _variables;
    /// Kept as text until the variables are known.
    Json _nodes = Json::Array();
    Shared<Graph> _original;
};

}  // namespace QZ::Vorlund::Engine
