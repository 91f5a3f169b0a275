/*
 * Declares the nodes that control or observe an event delegation. A template adds the delegation
 * parameter and its display name to either kind of base, a flow node or an event node. The flow
 * nodes act on the container when a flow enters, while the listeners differ only in the event they
 * pick.
 */
#pragma once

#include "vorlund-core/foundation/signals/EventDelegationContainer.h"
#include "vorlund-weave/nodes/NodeBases.h"

namespace QZ::Vorlund::Weave {

/// A kind of node, with the parameter that names a delegation.
template <class Kind>
class DelegationNode : public Kind {
public:
    static void Describe(TypeBuilder<DelegationNode> type) {
        // Kind is a template parameter, so Base needs the "template" keyword here to be parsed as
        // a member template.
        type.template Base<Kind>().Field("_eventDelegation", &DelegationNode::_eventDelegation);
    }

    Parameter<Ref<EventDelegationContainer<>>> _eventDelegation;

protected:
    // Gives the titles a name even when no delegation is chosen: StartDelegationNode then shows
    // "Start [NULL]", and with a variable named Intro it shows "Start Intro".
    std::string DelegationName() const {
        return _eventDelegation.IsNone() ? "[NULL]" : _eventDelegation.VariableName();
    }
};

/// These two go on even when the delegation refuses.
class StartDelegationNode : public DelegationNode<InOutFlowNode> {
public:
    static void Describe(TypeBuilder<StartDelegationNode> type);
    std::string Title() const override { return "Start " + DelegationName(); }

private:
    void In(Flow flow) override;
};

class CancelDelegationNode : public DelegationNode<InOutFlowNode> {
public:
    static void Describe(TypeBuilder<CancelDelegationNode> type);
    std::string Title() const override { return "Cancel " + DelegationName(); }

private:
    void In(Flow flow) override;
};

/// Fires "Invoked" for one outcome of a delegation, while its graph runs.
class DelegationListenerNode : public DelegationNode<EventNode> {
protected:
    // Picks the event that counts as the outcome. It is called at each graph start, and must
    // return the delegation's own event, not one that ends with the call.
    virtual Event<>& Outcome(EventDelegation<>& delegation) const = 0;

private:
    // OnInvoked fires through this pointer, so the ports must be registered before an event can
    // arrive.
    void RegisterPorts() override { _out = AddFlowOutput("Invoked"); }
    void OnGraphStarted() override;
    void OnInvoked() { _out->FireNew(); }

    FlowOutput* _out = nullptr;
};

class DelegationCompletedListenerNode : public DelegationListenerNode {
public:
    static void Describe(TypeBuilder<DelegationCompletedListenerNode> type);
    std::string Title() const override { return "On " + DelegationName() + " Completed"; }

private:
    Event<>& Outcome(EventDelegation<>& delegation) const override { return delegation.onComplete; }
};

class DelegationCancelledListenerNode : public DelegationListenerNode {
public:
    static void Describe(TypeBuilder<DelegationCancelledListenerNode> type);
    std::string Title() const override { return "On " + DelegationName() + " Cancelled"; }

private:
    Event<>& Outcome(EventDelegation<>& delegation) const override { return delegation.onCanceled; }
};

}  // namespace QZ::Vorlund::Weave
