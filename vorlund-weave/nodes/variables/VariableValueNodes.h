#pragma once

#include "engine/graph/FlowNode.h"
#include "vorlund-core/blackboards/IVariableBlackboard.h"
#include "vorlund-weave/Namespace.h"

namespace QZ::Vorlund::Weave {

/// Reports a key input that content gives a key of another value type than the node's.
void CheckKeyInput(const Input<KeyRef>& key, ValueReader& reader);

/// The base of the families that find a variable of `T` in a blackboard each time they need it.
class IVariableValueNode : public FlowNode {
public:
    static void Describe(TypeBuilder<IVariableValueNode> type);

protected:
    void RegisterPorts() override;
    void CheckContent(ValueReader& reader) const override {
        CheckKeyInput(_customVariableKey, reader);
    }
    Var<> Variable() const;

private:
    Input<Ref<IVariableBlackboard>> _blackboard;
    Input<KeyRef> _customVariableKey;
};

class GetIVariableValue : public IVariableValueNode {
public:
    static void Describe(TypeBuilder<GetIVariableValue> type);

private:
    void RegisterPorts() override;
};

/// Writes with change events.
class SetIVariableValue : public IVariableValueNode {
public:
    static void Describe(TypeBuilder<SetIVariableValue> type);

private:
    void RegisterPorts() override;
    void Set(Flow flow);

    ValueInput* _value = nullptr;
    FlowOutput* _outSet = nullptr;
};

}  // namespace QZ::Vorlund::Weave
