/*
 * Builds a checked model graph from content and hands out copies of it. The nodes stay JSON while
 * the fields load; CheckContent then reads them against the declared variables. Instantiate copies
 * that model, so CheckContent must have run before it.
 */
#include "engine/graph/FlowScript.h"

#include "engine/graph/GraphReader.h"

namespace QZ::Vorlund::Engine {

void FlowScript::Describe(TypeBuilder<FlowScript> type) {
    type.Base<DataAsset>()
        .Field("variables", &FlowScript::_variables)
        .Field(
            "nodes", &FlowScript::_nodes, +[](const Json& json, Json& nodes, ValueReader&) {
                nodes = Json::Array(json.Items());
            });
}

void FlowScript::CheckContent(ValueReader& reader) {
    _original = MakeShared<Graph>(Name());
    GraphReader(*_original, _variables, reader).Read(std::exchange(_nodes, {}));
}

Shared<Graph> FlowScript::Instantiate(GraphVariables& variables,
                                      const std::string& ownerName) const {
    variables.AddMissing(_variables);
    return MakeShared<Graph>(*_original, Name() + " of " + ownerName, variables);
}

}  // namespace QZ::Vorlund::Engine
