/*
 * Adds this layer's node and task classes to the type registry, in groups by the area they serve,
 * together with one asset class. The types are template arguments, so the header that declares
 * each has to be included above. A new node class therefore needs both its include and an entry in
 * one of these calls. The value types that ports carry are not added here:
 * `RegisterNodeValueTypes` does that.
 */
#include "vorlund-weave/nodes/NodeTypes.h"

#include "vorlund-weave/levels/LevelNodes.h"
#include "vorlund-weave/nodes/actors/ActionKeyNodes.h"
#include "vorlund-weave/nodes/actors/ActorTypeNodes.h"
#include "vorlund-weave/nodes/actors/RegistryEventNodes.h"
#include "vorlund-weave/nodes/detection/TriggerDetectorListNodes.h"
#include "vorlund-weave/nodes/detection/TriggerDetectorNodes.h"
#include "vorlund-weave/nodes/flow/SwitchObject.h"
#include "vorlund-weave/nodes/flow/TimeNodes.h"
#include "vorlund-weave/nodes/lists/ListEventNodes.h"
#include "vorlund-weave/nodes/scenes/SceneContextNodes.h"
#include "vorlund-weave/nodes/scenes/SceneLoadingNodes.h"
#include "vorlund-weave/nodes/signals/EventDelegatorNode.h"
#include "vorlund-weave/nodes/signals/RaiseSignalNodes.h"
#include "vorlund-weave/nodes/signals/SignalListenerNodes.h"
#include "vorlund-weave/nodes/utility/DeviceNodes.h"
#include "vorlund-weave/nodes/utility/LookupNodes.h"
#include "vorlund-weave/nodes/variables/InjectBBVariableNode.h"
#include "vorlund-weave/nodes/variables/VariableValueNodes.h"
#include "vorlund-weave/saves/GlobalBlackboardDataNodes.h"
#include "vorlund-weave/saves/PersistentBlackboardDataNodes.h"
#include "vorlund-weave/tasks/SignalTasks.h"

namespace QZ::Vorlund::Weave {

void RegisterNodeTypes(TypeRegistry& types) {
    types.Add<GetIVariableValue, SetIVariableValue, InjectBBVariableNode>();
    types.Add<AddIListElement, RemoveIListElement, GetIListCountNode, GetIListElement>();
    types.Add<OnAddItemToList, OnRemoveItemFromList>();
    types.Add<SwitchObject, WaitForCondition, SetTimeScale, TestEventNode>();

    // `<>` names the template with its default arguments. Every instantiation is a class of its
    // own, so a listener for a further payload type needs its own entry.
    types.Add<EventSignalListenerNode<>, GameObjectEventSignalListenerNode,
              UIPanelEventSignalListenerNode>();
    types.Add<RaiseEventSignalNode<>, RaiseUIPanelEventSignalNode>();
    types.Add<StartDelegationNode, CancelDelegationNode, EventDelegatorNode>();
    types.Add<DelegationCompletedListenerNode, DelegationCancelledListenerNode>();
    types.Add<RaiseEventSignalAction, StartEventDelegationAction, EventSignalCondition>();
    types.Add<EventDelegationCompleteCondition, EventDelegationCancelledCondition>();

    // Their common base `ActorTypeNode` is not in the list: its `Apply` is pure virtual, so no
    // object of it can be made.
    types
        .Add<InitializeActorType, BeginRunnableActorType, StopRunnableActorType, FinishActorType>();
    // Two of these have similar names: `InvokeActionOnGameObjectList` takes its list from a port,
    // while `InvokeActionOnListGameObject` finds it in a variable of a global blackboard.
    types.Add<InvokeActionKeyNode, InvokeActionOnGameObject, InvokeActionOnGameObjectList>();
    types.Add<InvokeActionOnGameObjectType, InvokeActionOnListGameObject>();
    // These differ only in the registry event they hear. Their base is abstract and is left out
    // too.
    types.Add<OnGameObjectRegister, OnGameObjectUnregister>();

    types.Add<TriggerDetectorEnter, TriggerDetectorExit, CompareColliderTagNode>();
    // First enter and last exit fire without naming an object. The unique pair below also latches
    // the object that was reported.
    types.Add<TriggerDetectorListFirstEnter, TriggerDetectorListLastExit>();
    types.Add<TriggerDetectorListUniqueEnter, TriggerDetectorListUniqueExit>();
    types.Add<GetIVariableOwnerByComponent, GetIVariableOwnerByGameObject>();
    types.Add<GetMainBehaviourByComponent, GetMainBehaviourByGameObject>();
    types.Add<InjectCameraAsOverlay, ToggleVibration>();

    types.Add<LoadSceneAdditiveNode, UnloadSceneAdditiveNode>();
    types.Add<IsSceneContextInitialized, OnSceneContextReady>();
    // `LevelListConfig` is a data asset and no node. It stands here because the two level nodes
    // take it through their ports.
    types.Add<LevelListConfig, GetLevelNode, IncreaseLevelNode>();

    types.Add<ReadGlobalBlackboardDataNode, WriteGlobalBlackboardDataNode>();
    types.Add<ReadModelPersistentBlackboardDataNode, WriteModelPersistentBlackboardDataNode>();
    types.Add<ReadSpecificModelPersistentBlackboardDataNode,
              WriteSpecificModelPersistentBlackboardDataNode>();
}

}  // namespace QZ::Vorlund::Weave
