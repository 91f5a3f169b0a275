#pragma once

// The families that hand the framework's variable objects of `T` from port to port.
#include "game/Namespace.h"
#include "vorlund-core/actors/IActor.h"
#include "vorlund-weave/nodes/NodeBases.h"
#include "vorlund-weave/nodes/variables/VariableValueNodes.h"

namespace QZ::Game {

/// Writes with change events.
class SetIVariableValueExact : public InOutFlowNode {
public:
    static void Describe(TypeBuilder<SetIVariableValueExact> type);

private:
    void RegisterPorts() override;
    void In(Flow flow) override;

    Input<Var<>> _variable;
    ValueInput* _value = nullptr;
};

/// Finds a variable when the flow arrives, and keeps it as its "Variable".
class LatchedVariableNode : public InOutFlowNode {
public:
    static void Describe(TypeBuilder<LatchedVariableNode> type);

protected:
    /// Adds the key's input, then the output.
    void AddLastPorts(std::string keyInput);
    virtual VariableView Find() const = 0;

    Input<KeyRef> _key;

private:
    void CheckContent(ValueReader& reader) const override { CheckKeyInput(_key, reader); }
    void In(Flow flow) override;

    Var<> _variable;
};

/// Keeps nothing for a variable of another type.
class CastVariable : public LatchedVariableNode {
public:
    static void Describe(TypeBuilder<CastVariable> type);

private:
    void RegisterPorts() override;
    /// The key does the cast, so without one there is nothing to cast with.
    VariableView Find() const override;

    Input<Var<>> _variableBoxed;
};

/// Content knows it as `GetActorVariable<T>`: a variable of any type, from an actor's blackboard.
/// Plain `GetActorVariable` is another node, which gets a variable that holds an actor.
class GetActorVariableOfType : public LatchedVariableNode {
public:
    static void Describe(TypeBuilder<GetActorVariableOfType> type);

private:
    void RegisterPorts() override;
    VariableView Find() const override;

    Input<Ref<IActor>> _actor;
};

}  // namespace QZ::Game
