/*
 * Enters the game's graph node classes in the type registry, along with one enum that a node port
 * carries. RegisterGameNodeTypes is the single place for this, with related types grouped in one
 * Add call. Shared bases such as GameObjectListNode and CustomVariableNode are not listed; their
 * concrete subclasses are. A new node class therefore needs its header included here and an entry
 * below.
 */
#include "game/nodes/GameNodeTypes.h"

#include "game/nodes/PanelNodes.h"
#include "game/nodes/actors/ActorGroupNodes.h"
#include "game/nodes/actors/ActorNodes.h"
#include "game/nodes/actors/ActorStateNodes.h"
#include "game/nodes/actors/GameObjectListNodes.h"
#include "game/nodes/services/ProgressionTracking.h"
#include "game/nodes/services/StartUpNodes.h"
#include "game/nodes/states/FlowControllerState.h"
#include "game/nodes/variables/BlackboardNodes.h"
#include "game/nodes/variables/CustomVariableNodes.h"
#include "game/nodes/variables/OnIVariableChanged.h"
#include "game/nodes/variables/VariableNodes.h"
#include "vorlund-weave/nodes/NodeValueTypes.h"

namespace QZ::Game {

void RegisterGameNodeTypes(TypeRegistry& types) {
    types.Add<SetIVariableValueExact, CastVariable, OnIVariableChanged>();
    // The explicit name keeps this generic node apart from the plain GetActorVariable that is
    // added below.
    types.Add(CreatableType<GetActorVariableOfType>(), "GetActorVariable<>");
    types.Add<GetBoolVariable, GetIntVariable, GetFloatVariable, GetStringVariable>();
    types.Add<SetBoolVariable, SetIntVariable, SetFloatVariable, SetStringVariable>();
    types.Add<GetGameObjectVariable, GetTransformVariable, GetListGameObjectVariable,
              GetActorVariable>();
    types.Add<SetGameObjectVariable, SetTransformVariable, SetListGameObjectVariable>();
    types.Add<GetGlobalBlackboard, GetGlobalVariableBlackboard>();
    types.Add<GetVariableBlackboard, GetVariableBlackboardFromActor>();

    types.Add<DetectActor, GetActor, StartIActorState, StopIActorState>();
    types.Add<ActorGroupActorCount, ActorGroupOnRemoveActor>();
    types.Add<GetGameObjectList, GetGameObjectFromList>();
    types.Add<RaisePanelCommandSignalNode, RaisePanelRequestSignalNode>();
    // The framework's state has the plain name.
    types.Add(CreatableType<FlowControllerState>(), "Game::FlowControllerState");

    types.Add<TelemetrySendProgressionTrackingEvent, TelemetryATTListener>();
    types.Add<InitializeTelemetryNode, InitializeSocialNode>();
    // TelemetrySendProgressionTrackingEvent has an input port of this enum, so the value type is
    // registered as well as the node.
    RegisterNodeValueType<TMLevelProgressionEvents>(types);
}

}  // namespace QZ::Game
