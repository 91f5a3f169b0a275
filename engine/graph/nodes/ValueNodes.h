#pragma once

#include "engine/graph/FlowNode.h"

namespace QZ::Vorlund::Engine {

/// Writes a graph variable. To read one needs no node: any input can be given "$Name".
class SetVariable : public FlowNode {
public:
    static void Describe(TypeBuilder<SetVariable> type);

private:
    void RegisterPorts() override;
    void In(Flow flow);

    Parameter<> _variable;
    ValueInput* _value = nullptr;
    FlowOutput* _out = nullptr;
};

/// The base of the families that compute "A op B".
class OperatorNode : public FlowNode {
public:
    static void Describe(TypeBuilder<OperatorNode> type);

protected:
    /// Adds "A" and "B". Throws unless the node's operator is one of these.
    void AddOperands(std::initializer_list<std::string_view> operators);
    bool IsNumeric() const;

    std::string _op;
    ValueInput* _a = nullptr;
    ValueInput* _b = nullptr;
};

/// `+`, `-`, `*` or `/` of two integers or floats.
class Calculate : public OperatorNode {
    void RegisterPorts() override;
    Any Result() const;
};

/// `==` or `!=` of any two values; `<`, `<=`, `>` or `>=` of two integers or floats.
class Compare : public OperatorNode {
    void RegisterPorts() override;
    bool Result() const;
};

/// These two read "B" only when "A" leaves the answer open.
class And : public FlowNode {
    void RegisterPorts() override;
};

class Or : public FlowNode {
    void RegisterPorts() override;
};

class Not : public FlowNode {
    void RegisterPorts() override;
};

}  // namespace QZ::Vorlund::Engine
