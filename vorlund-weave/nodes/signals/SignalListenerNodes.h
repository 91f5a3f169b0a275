/*
 * Turns each raise of a signal into a new flow. The base holds the signal parameter and the
 * output, and the specializations subscribe on graph start with a handler that fits their signal.
 * With an argument, the handler first stores it in a field that backs the "Arg1" output, then
 * fires, so the nodes that follow can read it.
 */
#pragma once

#include "engine/graph/FlowNode.h"
#include "vorlund-core/foundation/signals/SignalContainers.h"
#include "vorlund-core/variables/IdentityKeys.h"
#include "vorlund-weave/Namespace.h"

namespace QZ::Vorlund::Weave {

/// The base of the nodes that fire "Invoked" for each raise of a signal, while their graph runs.
template <class TContainer>
class SignalListenerBase : public EventNode {
public:
    static void Describe(TypeBuilder<SignalListenerBase> type) {
        type.template Base<EventNode>()
            .Attribute(NodeMenu{"Vorlund/Events/Listener"})
            .Field("_eventSignal", &SignalListenerBase::_eventSignal);
    }
    std::string Title() const override { return "On " + _eventSignal.ToString() + " Raised"; }

    Parameter<Ref<TContainer>> _eventSignal;

protected:
    void RegisterPorts() override { _out = AddFlowOutput("Invoked"); }

    FlowOutput* _out = nullptr;
};

/// Without type arguments for a plain signal; `<T1, TContainer>` for one with an argument.
template <class... T>
class EventSignalListenerNode;

// Its base is a concrete class, so inherited members can be named without the "this->" that the
// variant below needs.
template <>
class EventSignalListenerNode<> : public SignalListenerBase<EventSignalContainer<>> {
public:
    static void Describe(TypeBuilder<EventSignalListenerNode> type);

private:
    void OnGraphStarted() override;
    void OnInvoked() { _out->FireNew(); }
};

template <class T1, class TContainer>
class EventSignalListenerNode<T1, TContainer> : public SignalListenerBase<TContainer> {
public:
    std::string Title() const override {
        // Handles the missing signal itself and leaves every other title to the base, which asks
        // the parameter for its text without checking for none.
        return this->_eventSignal.IsNone() ? "On [NULL] Raised"
                                           : SignalListenerBase<TContainer>::Title();
    }

private:
    void RegisterPorts() override {
        // The base call creates _out, which OnInvoked uses; leaving it out would keep the pointer
        // null.
        SignalListenerBase<TContainer>::RegisterPorts();
        this->AddLatchedOutput("Arg1", _arg1);
    }
    void OnGraphStarted() override {
        this->_eventSignal.Value()->Subscribe(this->_whileRunning,
                                              {this, &EventSignalListenerNode::OnInvoked});
    }
    void OnInvoked(const T1& argument) {
        // Must come before the flow, or the nodes it reaches would read the argument of the raise
        // before. With raises of 3 and then 7, the second flow reads 7.
        _arg1 = argument;
        this->_out->FireNew();
    }

    // Keeps the last argument between raises. Until the first one it is value-initialized, which
    // is 0 for an int.
    T1 _arg1{};
};

class GameObjectEventSignalListenerNode
    : public EventSignalListenerNode<Ref<GameObject>, GameObjectEventSignalContainer> {
public:
    static void Describe(TypeBuilder<GameObjectEventSignalListenerNode> type);
};

class UIPanelEventSignalListenerNode
    : public EventSignalListenerNode<Ref<UIPanelKey>, UIPanelEventSignalContainer> {
public:
    static void Describe(TypeBuilder<UIPanelEventSignalListenerNode> type);
};

}  // namespace QZ::Vorlund::Weave
