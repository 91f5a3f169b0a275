/*
 * Registers and computes the nodes that write a variable or derive a value from their inputs. The
 * derived values are lambdas that run when an output is read, so inputs are read at that moment
 * and not before. Operators and their types are checked at registration, and the computing methods
 * rely on that.
 */
#include "engine/graph/nodes/ValueNodes.h"

namespace QZ::Vorlund::Engine {

namespace {

/// Exact for every integer and float.
double NumberOf(const ValueInput& input) {
    const Any value = input.Value();
    if (int integer; value.TryGet(integer)) return integer;
    return value.As<float>();
}

}  // namespace

void SetVariable::Describe(TypeBuilder<SetVariable> type) {
    type.Base<FlowNode>().Field("Variable", &SetVariable::_variable);
}

void SetVariable::RegisterPorts() {
    if (_variable.VariableName().empty()) {
        throw std::invalid_argument("this node needs a \"Variable\", given as \"$Name\"");
    }
    AddFlowInput("In", &SetVariable::In);
    // The input takes the type of what the variable holds now, so the parameter must be bound
    // before ports are registered; unbound, Current would give the constant instead.
    _value = AddValueInput("Value", _variable.Current().GetType());
    _out = AddFlowOutput("Out");
}

void SetVariable::In(Flow flow) {
    // Current is good only until something else runs, so it is used up before the flow is fired.
    _variable.Assign(_value->Current());
    _out->Fire(flow);
}

void OperatorNode::Describe(TypeBuilder<OperatorNode> type) {
    type.Base<FlowNode>().Attribute(GenericDefinition{}).Field("op", &OperatorNode::_op);
}

void OperatorNode::AddOperands(std::initializer_list<std::string_view> operators) {
    if (!std::ranges::count(operators, _op)) {
        std::string message = "the \"op\" of this node must be one of";
        for (const std::string_view each : operators) message += fmt::format(" {}", each);
        throw std::invalid_argument(message);
    }
    _a = AddValueInput("A", TypeArgument());
    _b = AddValueInput("B", TypeArgument());
}

bool OperatorNode::IsNumeric() const {
    return TypeArgument() == TypeOf<int>() || TypeArgument() == TypeOf<float>();
}

void Calculate::RegisterPorts() {
    if (!IsNumeric()) throw std::invalid_argument("this node works on int and float only");
    AddOperands({"+", "-", "*", "/"});
    AddValueOutput("Result", TypeArgument(), [this] { return Result(); });
}

Any Calculate::Result() const {
    const double a = NumberOf(*_a), b = NumberOf(*_b);
    // This holds for floats too, which would otherwise give an infinity or NaN.
    if (_op == "/" && b == 0) throw std::invalid_argument("Division by zero");
    const double result = _op == "+" ? a + b : _op == "-" ? a - b : _op == "*" ? a * b : a / b;
    if (TypeArgument() == TypeOf<float>()) return Any(static_cast<float>(result));
    using Limits = std::numeric_limits<int>;
    // The cast drops the fraction, so 7 / 2 gives 3 and -7 / 2 gives -3. Clamping comes first
    // because casting a double outside the range of int is undefined: 2147483647 + 1 stays at
    // 2147483647.
    return Any(static_cast<int>(std::clamp<double>(result, Limits::min(), Limits::max())));
}

void Compare::RegisterPorts() {
    if (IsNumeric()) {
        AddOperands({"==", "!=", "<", "<=", ">", ">="});
    } else {
        AddOperands({"==", "!="});
    }
    AddValueOutput<bool>("Result", [this] { return Result(); });
}

bool Compare::Result() const {
    // For "!=" the right side is false, which turns the answer round: equal values give true ==
    // false, so false. The operators below are reached only with numeric types, as registration
    // admits them for no others.
    if (_op == "==" || _op == "!=") return (_a->Value() == _b->Value()) == (_op == "==");
    const double a = NumberOf(*_a), b = NumberOf(*_b);
    return _op == "<" ? a < b : _op == "<=" ? a <= b : _op == ">" ? a > b : a >= b;
}

void And::RegisterPorts() {
    // An Input is just a pointer to its port, so the lambda can keep copies after these locals are
    // gone.
    const Input<bool> a = AddValueInput<bool>("A"), b = AddValueInput<bool>("B");
    AddValueOutput<bool>("Result", [a, b] { return a.Value() && b.Value(); });
}

void Or::RegisterPorts() {
    const Input<bool> a = AddValueInput<bool>("A"), b = AddValueInput<bool>("B");
    AddValueOutput<bool>("Result", [a, b] { return a.Value() || b.Value(); });
}

void Not::RegisterPorts() {
    const Input<bool> a = AddValueInput<bool>("A");
    AddValueOutput<bool>("Result", [a] { return !a.Value(); });
}

}  // namespace QZ::Vorlund::Engine
