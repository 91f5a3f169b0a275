#pragma once

#include "engine/graph/FlowNode.h"
#include "engine/inject/DiContainer.h"
#include "vorlund-weave/Namespace.h"

namespace QZ::Vorlund::Weave {

/// The flow output "Out" and then the flow input "In", which runs `In`, over a node class: the
/// ports with which every in/out node begins. A subclass adds its own ports after these.
template <class Node>
class InOutPorts : public Node {
protected:
    void RegisterPorts() override {
        _out = this->AddFlowOutput("Out");
        this->AddFlowInput("In", &InOutPorts::In);
    }
    virtual void In(Flow flow) = 0;

    FlowOutput* _out = nullptr;
};

/// A node with the flow ports "Out" and "In".
class InOutFlowNode : public InOutPorts<FlowNode> {};

/// The container that the parameter holds. Throws, and says what to do, when it holds none.
Ref<DiContainer> RequireContainer(const Parameter<Ref<DiContainer>>& container);

/// A node whose injected members are filled each time its graph starts.
class InjectedFlowNode : public FlowNode {
public:
    static void Describe(TypeBuilder<InjectedFlowNode> type);
    std::string Title() const override;

    Parameter<Ref<DiContainer>> Container;

protected:
    void OnGraphStarted() override;
    virtual void OnAfterInjection() {}
};

/// An injected node that fires "Out" from callbacks.
class InjectedEventNode : public InjectedFlowNode {
public:
    static void Describe(TypeBuilder<InjectedEventNode> type);

protected:
    void RegisterPorts() override { _out = AddFlowOutput("Out"); }

    FlowOutput* _out = nullptr;
};

/// An injected node with the flow ports "Out" and "In". A flow into "In" passes no further unless a
/// subclass says where.
class InjectedInOutFlowNode : public InOutPorts<InjectedFlowNode> {
protected:
    void In(Flow) override {}
};

}  // namespace QZ::Vorlund::Weave
