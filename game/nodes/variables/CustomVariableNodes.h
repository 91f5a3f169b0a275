/*
 * Reads and writes typed blackboard variables through one set of shared code. A concrete node
 * names a key class; the templates turn it into a key type and a value type, and the two
 * non-template bases use these to create ports and find the variable at run time. The getter's
 * outputs and the setter's "Set Value" both go through Variable(), while the other two writes go
 * to the blackboard directly.
 */
#pragma once

#include "engine/graph/FlowNode.h"
#include "game/Namespace.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Game {

/// Finds the variable of a key of one key class in a blackboard, each time it is needed.
class CustomVariableNode : public FlowNode {
public:
    static void Describe(TypeBuilder<CustomVariableNode> type);
    std::string Title() const override { return TitleFor("Get"); }

protected:
    CustomVariableNode(Type keyType, Type valueType) : _keyType(keyType), _valueType(valueType) {}

    void RegisterPorts() override;
    // Puts the value type after the verb and, if a key is set, its StringID in brackets on a
    // second line.
    std::string TitleFor(std::string_view verb) const;
    // Looks the key up afresh on each call, so a variable object that "Set Variable" has swapped
    // in is found the next time.
    Var<> Variable() const;

    // Fixed at construction, because RegisterPorts needs them to give the ports their types.
    const Type _keyType, _valueType;
    Input<Ref<IVariableBlackboard>> _variableBlackboard;
    Input<KeyRef> _key;
};

/// Also writes it: with change events ("Set Value"), by sharing another variable object ("Set
/// Variable"), or without events and whether or not it exists ("Set Or Create").
class CustomVariableSetterNode : public CustomVariableNode {
public:
    static void Describe(TypeBuilder<CustomVariableSetterNode> type);
    std::string Title() const override { return TitleFor("Set"); }

protected:
    using CustomVariableNode::CustomVariableNode;

private:
    // Adds the setter's own ports and then calls the base version, without which there would be no
    // blackboard or key input.
    void RegisterPorts() override;
    void SetValue(Flow flow);
    // Throws before touching the blackboard if the input is empty or of another type, so the old
    // variable stays and the output does not fire.
    void SetVariable(Flow flow);
    void SetOrCreate(Flow flow);

    // An untyped port, since the value type is known only at run time. It is null until
    // RegisterPorts has run, like the outputs below.
    ValueInput* _setValue = nullptr;
    Input<Var<>> _setVariable;
    FlowOutput* _outSetValue = nullptr;
    FlowOutput* _outSetVariable = nullptr;
    FlowOutput* _outSetOrCreate = nullptr;
};

// TKey must have a nested type Held, which becomes the type of the "Value" port.
template <class TKey>
class GetCustomVariable : public CustomVariableNode {
public:
    GetCustomVariable() : CustomVariableNode(TypeOf<Ref<TKey>>(), TypeOf<typename TKey::Held>()) {}
};

template <class TKey>
class SetCustomVariable : public CustomVariableSetterNode {
public:
    SetCustomVariable()
        : CustomVariableSetterNode(TypeOf<Ref<TKey>>(), TypeOf<typename TKey::Held>()) {}
};

// Each key class gets plain named subclasses, which RegisterGameNodeTypes lists by name. A new one
// has to be added there too.
class GetBoolVariable : public GetCustomVariable<boolCVK> {};
class SetBoolVariable : public SetCustomVariable<boolCVK> {};
class GetIntVariable : public GetCustomVariable<intCVK> {};
class SetIntVariable : public SetCustomVariable<intCVK> {};
class GetFloatVariable : public GetCustomVariable<floatCVK> {};
class SetFloatVariable : public SetCustomVariable<floatCVK> {};
class GetStringVariable : public GetCustomVariable<stringCVK> {};
class SetStringVariable : public SetCustomVariable<stringCVK> {};
class GetGameObjectVariable : public GetCustomVariable<GameObjectCVK> {};
class SetGameObjectVariable : public SetCustomVariable<GameObjectCVK> {};
class GetTransformVariable : public GetCustomVariable<TransformCVK> {};
class SetTransformVariable : public SetCustomVariable<TransformCVK> {};
class GetListGameObjectVariable : public GetCustomVariable<ListGameObjectCVK> {};
class SetListGameObjectVariable : public SetCustomVariable<ListGameObjectCVK> {};
class GetActorVariable : public GetCustomVariable<ActorCVK> {};

}  // namespace QZ::Game
