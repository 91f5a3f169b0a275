#pragma once

#include "engine/graph/Flow.h"
#include "engine/graph/Parameter.h"

namespace QZ::Vorlund::Engine {

enum class PortKind { FlowInput, FlowOutput, ValueInput, ValueOutput };

/// A named connection point of a node, which owns it.
class Port {
public:
    Port(FlowNode& owner, PortKind portKind, std::string portName, Type valueType = {})
        : node(owner), kind(portKind), name(std::move(portName)), type(valueType) {}
    Port(const Port&) = delete;
    virtual ~Port() = default;

    /// The name of its value type, as in "float" or "IVariable<float>".
    std::string TypeName() const;

    FlowNode& node;
    const PortKind kind;
    const std::string name;
    /// No type for a flow port.
    const Type type;
    /// Where `type` is an untyped variable, key or list: the type of what that must hold.
    Type argument;
};

class FlowInput : public Port {
public:
    using Handler = void (FlowNode::*)(Flow);

    FlowInput(FlowNode& owner, std::string portName, Handler handler)
        : Port(owner, PortKind::FlowInput, std::move(portName)), _handler(handler) {}

    void Receive(Flow flow) const {
        flow.Visit(node, [&] {
            // Copied, since g++ 12's sanitizers miscompile a call through the member itself.
            const Handler handler = _handler;
            (node.*handler)(flow);
        });
    }

private:
    Handler _handler;
};

class FlowOutput : public Port {
public:
    FlowOutput(FlowNode& owner, std::string portName)
        : Port(owner, PortKind::FlowOutput, std::move(portName)) {}

    void Connect(const FlowInput& target) { _targets.push_back(&target); }

    /// Passes a flow on to each connected input in turn.
    void Fire(Flow flow) const {
        for (const FlowInput* target : _targets) target->Receive(flow);
    }
    /// The same with a new flow, whose failure is logged and does not reach the caller.
    void FireNew() const;

private:
    std::vector<const FlowInput*> _targets;
};

class ValueOutput : public Port {
public:
    /// Writes over a value of the port's type.
    using Getter = std::function<void(Any&)>;

    ValueOutput(FlowNode& owner, std::string portName, Type valueType, Getter getter);

    /// Computed anew. The result is good until the next read.
    const Any& Read();

private:
    Getter _getter;
    Any _value;
};

/// Yields the value of the connected output, or else its own setting.
class ValueInput : public Port {
public:
    ValueInput(FlowNode& owner, std::string portName, Type valueType)
        : Port(owner, PortKind::ValueInput, std::move(portName), valueType), setting(valueType) {}

    /// As its source holds it, and good only until something else runs.
    const Any& Current() const { return source ? source->Read() : setting.Current(); }
    /// A copy, of the port's type.
    Any Value() const { return Converted(Current(), type); }

    Parameter<> setting;
    ValueOutput* source = nullptr;
};

/// How a node keeps a value input whose type it knows.
template <class T>
struct Input {
    T Value() const {
        T value{};
        Convert(port->Current(), TypeOf<T>(), &value);
        return value;
    }
    /// See `Port::argument`.
    Input Of(Type argument) const {
        port->argument = argument;
        return *this;
    }

    ValueInput* port = nullptr;
};

}  // namespace QZ::Vorlund::Engine
