/*
 * Raises signals from a flow, with or without an argument. Both variants raise first and fire
 * their output afterwards; the one with an argument reads it from an input port at that moment. A
 * concrete node derives from the template to fix the argument type and the container.
 */
#pragma once

#include "vorlund-core/foundation/signals/SignalContainers.h"
#include "vorlund-core/variables/IdentityKeys.h"
#include "vorlund-core/variables/ValueText.h"
#include "vorlund-weave/nodes/NodeBases.h"

namespace QZ::Vorlund::Weave {

/// Raises a signal: its listeners have run by the time the node goes on. Without type arguments
/// for a plain signal; `<T1, TContainer>` for one with an argument.
template <class... T>
class RaiseEventSignalNode;

// A full specialization is an ordinary class, so its members can be defined in the .cpp file.
template <>
class RaiseEventSignalNode<> : public InOutFlowNode {
public:
    static void Describe(TypeBuilder<RaiseEventSignalNode> type);
    std::string Title() const override;

    Parameter<Ref<EventSignalContainer<>>> _eventSignal;

private:
    void In(Flow flow) override;
};

template <class T1, class TContainer>
class RaiseEventSignalNode<T1, TContainer> : public InOutFlowNode {
public:
    static void Describe(TypeBuilder<RaiseEventSignalNode> type) {
        type.template Base<InOutFlowNode>()
            .Attribute(NodeMenu{.category = "Vorlund/Events/Raise", .color = "ffff00"})
            .Field("_eventSignal", &RaiseEventSignalNode::_eventSignal);
    }
    std::string Title() const override {
        // Returns before the argument is read, so a node without a signal shows no second line.
        // With a variable named OnOpen, the title is "Raise OnOpen" and the argument's text below
        // it.
        if (_eventSignal.IsNone()) return "Raise [NULL]";
        return "Raise " + _eventSignal.VariableName() + "\n" + TextOf(_arg1.Value());
    }

    Parameter<Ref<TContainer>> _eventSignal;

private:
    static std::string TextOf(const T1& argument) {
        // The branch is chosen at compile time for each T1, and the other is discarded. An int has
        // no ToString member, so it takes the ValueText branch; without "if constexpr" the first
        // branch would not compile for it.
        if constexpr (requires { argument.ToString(); }) {
            return argument.ToString();
        } else {
            return ValueText(Any(argument));
        }
    }
    void RegisterPorts() override {
        // Added before the base's ports, so "Arg1" is registered first.
        _arg1 = AddValueInput<T1>("Arg1");
        InOutFlowNode::RegisterPorts();
    }
    void In(Flow flow) override {
        _eventSignal.Value()->Raise(_arg1.Value());
        _out->Fire(flow);
    }

    Input<T1> _arg1;
};

class RaiseUIPanelEventSignalNode
    : public RaiseEventSignalNode<Ref<UIPanelKey>, UIPanelEventSignalContainer> {
public:
    static void Describe(TypeBuilder<RaiseUIPanelEventSignalNode> type);
};

}  // namespace QZ::Vorlund::Weave
