/*
 * Adds the graph's asset, component and node types to a type registry in one call. GraphReader
 * asks for node classes by the name that content gives, so this must run before scripts are read.
 */
#include "engine/graph/GraphTypes.h"

#include "engine/graph/Blackboard.h"
#include "engine/graph/FlowScript.h"
#include "engine/graph/GraphOwner.h"
#include "engine/graph/nodes/ControlNodes.h"
#include "engine/graph/nodes/MethodNodes.h"
#include "engine/graph/nodes/TaskNodes.h"
#include "engine/graph/nodes/ValueNodes.h"

namespace QZ::Vorlund::Engine {

void RegisterGraphTypes(TypeRegistry& types) {
    types.Add<Blackboard, FlowScript, GraphOwner, FlowScriptController>();
    types.Add<OnStart, Sequence, Branch, Wait>();
    types.Add<SetVariable, Calculate, Compare, And, Or, Not>();
    types.Add<CallMethod, ReadMethod, RunAction, CheckCondition>();
}

}  // namespace QZ::Vorlund::Engine
