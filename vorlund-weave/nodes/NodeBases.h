#pragma once

#include "engine/graph/FlowNode.h"
#include "engine/inject/DiContainer.h"
#include "vorlund-weave/Namespace.h"

namespace QZ::Vorlund::Weave {

/// A node with the flow ports "Out" and "In". A subclass adds its own ports after these.
class InOutFlowNode : public FlowNode {
protected:
    void RegisterPorts() override;
    virtual void In(Flow flow) = 0;

    FlowOutput* _out = nullptr;
};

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

/// An injected node with the flow ports "Out" and "In".
class InjectedInOutFlowNode : public InjectedFlowNode {
protected:
    void RegisterPorts() override;
    virtual void In(Flow) {}

    FlowOutput* _out = nullptr;
};

}  // namespace QZ::Vorlund::Weave
