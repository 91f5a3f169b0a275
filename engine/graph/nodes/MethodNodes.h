#pragma once

#include "engine/graph/FlowNode.h"

namespace QZ::Vorlund::Engine {

/// The base of the families that call a described method of their class `T`.
class MethodNode : public FlowNode {
public:
    static void Describe(TypeBuilder<MethodNode> type);

protected:
    /// Adds "Target", and "Arg1" and so on for the method's parameters.
    void RegisterPorts() override;
    Any Invoke() const;

    const MethodInfo* _method = nullptr;

private:
    std::string _methodName;
    ValueInput* _target = nullptr;
    std::vector<ValueInput*> _arguments;
};

/// Calls when a flow arrives, and keeps the result.
class CallMethod : public MethodNode {
    void RegisterPorts() override;
    void In(Flow flow);

    FlowOutput* _out = nullptr;
    Any _result;
};

/// Calls each time its result is read.
class ReadMethod : public MethodNode {
    void RegisterPorts() override;
};

}  // namespace QZ::Vorlund::Engine
