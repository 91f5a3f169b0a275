#pragma once

// The nodes that send an action key. To a scene object, it goes to each component that takes keys.
#include "vorlund-core/blackboards/BlackboardKey.h"
#include "vorlund-core/registries/ModelRegistries.h"
#include "vorlund-core/variables/ActionKey.h"
#include "vorlund-core/variables/Keys.h"
#include "vorlund-weave/nodes/NodeBases.h"

namespace QZ::Vorlund::Weave {

using ActionKeyInput = Input<Ref<ActionKey<>>>;

class InvokeActionKeyNode : public InOutFlowNode {
public:
    static void Describe(TypeBuilder<InvokeActionKeyNode> type);

private:
    void RegisterPorts() override;
    void In(Flow flow) override;

    Input<Ref<IActionKeyInvokable<>>> _actionInvokable;
    ActionKeyInput _invokedAction;
};

class InvokeActionOnGameObject : public InOutFlowNode {
public:
    static void Describe(TypeBuilder<InvokeActionOnGameObject> type);

private:
    void RegisterPorts() override;
    void In(Flow flow) override;

    ActionKeyInput _actionKey;
    Input<Ref<GameObject>> _gameObject;
};

class InvokeActionOnGameObjectList : public InOutFlowNode {
public:
    static void Describe(TypeBuilder<InvokeActionOnGameObjectList> type);

private:
    void RegisterPorts() override;
    void In(Flow flow) override;

    ActionKeyInput _actionKey;
    Input<SharedList<Ref<GameObject>>> _gameObjects;
};

/// To the objects that the scene's registry lists under a type.
class InvokeActionOnGameObjectType : public InjectedInOutFlowNode {
public:
    static void Describe(TypeBuilder<InvokeActionOnGameObjectType> type);

private:
    void RegisterPorts() override;
    void In(Flow flow) override;

    Ref<IModelGameObjectRegistry> _model;
    ActionKeyInput _actionKey;
    Input<Ref<GameObjectKey>> _type;
};

/// To the objects in a list variable of a global blackboard.
class InvokeActionOnListGameObject : public FlowNode {
public:
    static void Describe(TypeBuilder<InvokeActionOnListGameObject> type);

private:
    void RegisterPorts() override;
    void In(Flow flow);

    Input<Ref<BlackboardKey>> _blackboardKey;
    Input<Ref<ListGameObjectCVK>> _gameObjectListCVK;
    ActionKeyInput _action;
    FlowOutput* _outInvoked = nullptr;
};

}  // namespace QZ::Vorlund::Weave
