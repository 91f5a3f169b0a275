/*
 * Finds a described method by name on the class in the node's type argument, gives the node an
 * input for each parameter, and calls the method with what the inputs yield. The lookup happens
 * while ports are registered, and Invoke relies on it.
 */
#include "engine/graph/nodes/MethodNodes.h"

#include "engine/content/Suggestion.h"

namespace QZ::Vorlund::Engine {

void MethodNode::Describe(TypeBuilder<MethodNode> type) {
    type.Base<FlowNode>().Attribute(GenericDefinition{}).Field("method", &MethodNode::_methodName);
}

void MethodNode::RegisterPorts() {
    const Type targetClass = TypeArgument().Pointee();
    _method = targetClass.FindMethod(_methodName);
    if (!_method) {
        std::vector<std::string> known;
        for (const MethodInfo& each : targetClass.Members().methods) known.emplace_back(each.name);
        throw KeyNotFoundError(
            UnknownNameMessage(targetClass.Name() + " method", _methodName, known));
    }
    _target = AddValueInput("Target", TypeArgument());
    for (const Type parameter : _method->parameters) {
        // The size is read before the push, so the first parameter becomes "Arg1".
        _arguments.push_back(AddValueInput(fmt::format("Arg{}", _arguments.size() + 1), parameter));
    }
}

Any MethodNode::Invoke() const {
    std::vector<Any> arguments;
    for (const ValueInput* argument : _arguments) arguments.push_back(argument->Value());
    Any target = _target->Value();
    if (target.IsNull())
        throw NullReferenceError("There is no Target to call " + _methodName + " on");

    void* object = target.Data();
    const TypeKind kind = target.GetType().Kind();
    // For a Ref or a Shared, the data is the handle itself, while the method needs the address of
    // the object behind it.
    if (kind == TypeKind::Ref) object = static_cast<RefBase*>(object)->Address();
    if (kind == TypeKind::Shared) object = static_cast<SharedBase*>(object)->Address();
    return _method->Invoke(object, arguments);
}

void CallMethod::RegisterPorts() {
    AddFlowInput("In", &CallMethod::In);
    // This sets _method, which the lines below read, so it must come before them.
    MethodNode::RegisterPorts();
    _out = AddFlowOutput("Out");
    if (_method->result) AddValueOutput("Result", _method->result, [this] { return _result; });
}

void CallMethod::In(Flow flow) {
    // Stored before the flow goes on, so that nodes further along read the result of this call. If
    // the call throws, "Out" does not fire.
    _result = Invoke();
    _out->Fire(flow);
}

void ReadMethod::RegisterPorts() {
    MethodNode::RegisterPorts();
    if (!_method->result) throw std::invalid_argument("this method returns nothing");
    AddValueOutput("Result", _method->result, [this] { return Invoke(); });
}

}  // namespace QZ::Vorlund::Engine
