/*
 * Delivers an action key to receivers that are found in different ways: an invokable from a port,
 * one object, a list of objects, the registry's objects of a type, or a list variable of a global
 * blackboard. All but the first way end in `Send`, which invokes each component of an object that
 * takes keys. The receivers run inside `In`, and the output fires once after them, so the nodes
 * that follow see their effects. A type that is not listed, or a variable that is missing, does
 * not stop the flow.
 */
#include "vorlund-weave/nodes/actors/ActionKeyNodes.h"

#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"

namespace QZ::Vorlund::Weave {

namespace {

constexpr std::string_view Category = "Vorlund/Action";

// The key's port is read again for each component. An object without a component that takes keys
// is passed over in silence. `object` must not be null: `SendToAll` tests its entries before it
// calls this.
void Send(const ActionKeyInput& key, const Ref<GameObject>& object) {
    for (const auto& invokable : object->GetComponents<IActionKeyInvokable<>>()) {
        if (invokable) invokable->Invoke(key.Value());
    }
}

/// Takes a copy: a key may well make objects join or leave the list.
void SendToAll(const ActionKeyInput& key, std::vector<Ref<GameObject>> objects) {
    // If the list holds A and B, and A's action removes B from it, the copy still has B in its
    // turn. An object that joins during the loop does not get this key.
    for (const Ref<GameObject>& object : objects) {
        if (object) Send(key, object);
    }
}

}  // namespace

void InvokeActionKeyNode::Describe(TypeBuilder<InvokeActionKeyNode> type) {
    type.Base<InOutFlowNode>().Attribute(NodeMenu{Category, "Invoke Action Key"});
}

void InvokeActionKeyNode::RegisterPorts() {
    // The base call sets `_out`, which `In` fires; without it the pointer would stay null.
    InOutFlowNode::RegisterPorts();
    _actionInvokable = AddValueInput<Ref<IActionKeyInvokable<>>>("IActionInvokable");
    _invokedAction = AddValueInput<Ref<ActionKey<>>>("Invoked Action");
}

void InvokeActionKeyNode::In(Flow flow) {
    _actionInvokable.Value()->Invoke(_invokedAction.Value());
    _out->Fire(flow);
}

void InvokeActionOnGameObject::Describe(TypeBuilder<InvokeActionOnGameObject> type) {
    type.Base<InOutFlowNode>().Attribute(NodeMenu{Category, "Invoke Action On Game Object"});
}

void InvokeActionOnGameObject::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    _actionKey = AddValueInput<Ref<ActionKey<>>>("Action Key");
    _gameObject = AddValueInput<Ref<GameObject>>("Game Object");
}

void InvokeActionOnGameObject::In(Flow flow) {
    Send(_actionKey, _gameObject.Value());
    _out->Fire(flow);
}

void InvokeActionOnGameObjectList::Describe(TypeBuilder<InvokeActionOnGameObjectList> type) {
    type.Base<InOutFlowNode>().Attribute(NodeMenu{Category, "Invoke Action On Game Object List"});
}

void InvokeActionOnGameObjectList::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    _actionKey = AddValueInput<Ref<ActionKey<>>>("Action Key");
    _gameObjects = AddValueInput<SharedList<Ref<GameObject>>>("GameObject List");
}

void InvokeActionOnGameObjectList::In(Flow flow) {
    // The dereferenced list is passed by value, and this is where the copy is made.
    SendToAll(_actionKey, *_gameObjects.Value());
    _out->Fire(flow);
}

void InvokeActionOnGameObjectType::Describe(TypeBuilder<InvokeActionOnGameObjectType> type) {
    type.Base<InjectedInOutFlowNode>()
        .Attribute(NodeMenu{Category, "Invoke Action On Game Object Type"})
        .Inject(&InvokeActionOnGameObjectType::_model);
}

void InvokeActionOnGameObjectType::RegisterPorts() {
    InjectedInOutFlowNode::RegisterPorts();
    _actionKey = AddValueInput<Ref<ActionKey<>>>("Action Key");
    _type = AddValueInput<Ref<GameObjectKey>>("Type");
}

void InvokeActionOnGameObjectType::In(Flow flow) {
    const Ref<GameObjectKey> type = _type.Value();
    // A type that the registry does not contain is never looked up, and counts as no receivers.
    if (_model->Contains(type)) SendToAll(_actionKey, *_model->GetGameObjects(type));
    _out->Fire(flow);
}

void InvokeActionOnListGameObject::Describe(TypeBuilder<InvokeActionOnListGameObject> type) {
    type.Base<FlowNode>().Attribute(NodeMenu{Category, "Invoke Action On List Game Object"});
}

// Derived from `FlowNode` directly, so there is no base call: it makes both flow ports itself, and
// the output has a name of its own.
void InvokeActionOnListGameObject::RegisterPorts() {
    _outInvoked = AddFlowOutput("Out Invoked");
    _blackboardKey = AddValueInput<Ref<BlackboardKey>>("Blackboard Key");
    _action = AddValueInput<Ref<ActionKey<>>>("Action");
    _gameObjectListCVK = AddValueInput<Ref<ListGameObjectCVK>>("ListGameObjectCVK");
    AddFlowInput("In", &InvokeActionOnListGameObject::In);
}

void InvokeActionOnListGameObject::In(Flow flow) {
    // Looked up on each flow, so a change of the key at the port takes effect the next time.
    const Ref<IVariableBlackboard> blackboard = GlobalBlackboardKeeper::Get(_blackboardKey.Value());
    const Ref<ListGameObjectCVK> key = _gameObjectListCVK.Value();
    if (Var<SharedList<Ref<GameObject>>> objects; key->TryGet(blackboard, objects)) {
        SendToAll(_action, *objects->Value());
    } else {
        Log::Info(KeyText(key) + " didn't exist in blackboard at scheduled flow", this);
    }
    _outInvoked->Fire(flow);
}

}  // namespace QZ::Vorlund::Weave
