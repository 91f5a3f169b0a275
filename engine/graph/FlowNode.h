#pragma once

#include "engine/graph/NodeMenu.h"
#include "engine/graph/Ports.h"

namespace QZ::Vorlund::Engine {

class Graph;

/// A node of a flow graph. Its described fields are its settings; whatever else it holds lasts
/// through stops and starts of its graph.
class FlowNode : public Tracked {
public:
    static void Describe(TypeBuilder<FlowNode>) {}

    const std::string& Id() const { return _id; }
    Type GetType() const { return Type::OfInstance(typeid(*this)); }
    /// The `T` of a member of a generic family.
    Type TypeArgument() const { return _typeArgument; }
    /// By default, its name in the menu.
    virtual std::string Title() const;
    std::string LogLabel() const override;

    /// In the order in which they were added.
    const std::vector<std::unique_ptr<Port>>& Ports() const { return _ports; }
    /// Null when there is none.
    Port* FindPort(PortKind kind, std::string_view name) const;

    /// Runs `work` as a new flow. An error ends it, is logged with the node at fault, and makes
    /// this false.
    bool RunFlow(const std::function<void(Flow)>& work) const { return Flow::Run(*this, work); }

protected:
    /// Called once, when the fields are set. What it throws is a mistake in the content.
    virtual void RegisterPorts() {}
    /// Reports what else is wrong with it, once its ports are connected.
    virtual void CheckContent(ValueReader&) const {}
    virtual void OnGraphStarted() {}
    /// Every node has had `OnGraphStarted`, so flows may begin.
    virtual void OnGraphReady() {}
    virtual void OnGraphStopped() {}

    template <class Node>
    void AddFlowInput(std::string name, void (Node::*handler)(Flow)) {
        AddFlowInput(std::move(name), static_cast<FlowInput::Handler>(handler));
    }
    void AddFlowInput(std::string name, FlowInput::Handler handler);
    FlowOutput* AddFlowOutput(std::string name);

    ValueInput* AddValueInput(std::string name, Type type);
    template <class T>
    Input<T> AddValueInput(std::string name) {
        return {AddValueInput(std::move(name), TypeOf<T>())};
    }

    /// An empty result stands for the type's default.
    ValueOutput* AddValueOutput(std::string name, Type type, std::function<Any()> getter);
    template <class T, class F>
    ValueOutput* AddValueOutput(std::string name, F getter) {
        return AddOutput(std::move(name), TypeOf<T>(),
                         [getter](Any& value) { *static_cast<T*>(value.Data()) = getter(); });
    }
    /// An output that yields whatever the member holds when it is read.
    template <class T>
    ValueOutput* AddLatchedOutput(std::string name, const T& member) {
        return AddValueOutput<T>(std::move(name), [&member] { return member; });
    }

private:
    friend class Graph;
    friend class GraphReader;

    ValueOutput* AddOutput(std::string name, Type type, ValueOutput::Getter getter);
    template <class P, class... Args>
    P* AddPort(Args&&... args);

    const Graph* _graph = nullptr;
    std::string _id;
    Type _typeArgument;
    std::vector<std::unique_ptr<Port>> _ports;
};

/// A node that decides where a flow goes on.
class FlowControlNode : public FlowNode {};

/// A node that starts flows when something happens outside its graph.
class EventNode : public FlowNode {
protected:
    void OnGraphStopped() override { _whileRunning.Clear(); }

    /// Subscriptions that end when the graph stops.
    Subscriptions _whileRunning;
};

}  // namespace QZ::Vorlund::Engine
