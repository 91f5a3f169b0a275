#pragma once

#include "vorlund-weave/nodes/signals/DelegationNodes.h"

namespace QZ::Vorlund::Weave {

/// Takes part in a delegation, from "Register" to "Unregister" and while its graph runs.
class EventDelegatorNode : public DelegationNode<EventNode>, public IEventDelegator<> {
public:
    static void Describe(TypeBuilder<EventDelegatorNode> type);
    std::string Title() const override { return DelegationName() + " Delegator"; }

    void OnDelegationBegin() override { _outBegin->FireNew(); }
    void OnDelegationCompleted() override { _outComplete->FireNew(); }
    void OnDelegationCancelled() override { _outCancelled->FireNew(); }

private:
    void RegisterPorts() override;
    void OnGraphStarted() override;
    void OnGraphStopped() override { Leave(); }

    void Register(Flow);
    void Unregister(Flow);
    void UpdateDelegation(Flow flow);
    void Join();
    void Leave();

    Input<bool> _delegationInput;
    FlowOutput* _out = nullptr;
    FlowOutput* _outBegin = nullptr;
    FlowOutput* _outComplete = nullptr;
    FlowOutput* _outCancelled = nullptr;
    /// The graph has asked to take part.
    bool _isRegistered = false;
    /// The delegation in which it takes part at present, which it leaves even if the container
    /// has moved on to another since.
    Ref<EventDelegation<>> _joinedDelegation;
};

}  // namespace QZ::Vorlund::Weave
