/*
 * Raises the plain signal and describes the nodes for the editor. The variant with an argument has
 * its logic in the header, as it is a template.
 */
#include "vorlund-weave/nodes/signals/RaiseSignalNodes.h"

namespace QZ::Vorlund::Weave {

void RaiseEventSignalNode<>::Describe(TypeBuilder<RaiseEventSignalNode> type) {
    type.Base<InOutFlowNode>()
        .Attribute(NodeMenu{"Vorlund/Events/Raise", "Raise Event Signal", "ffff00"})
        .Field("_eventSignal", &RaiseEventSignalNode::_eventSignal);
}

std::string RaiseEventSignalNode<>::Title() const {
    // The parentheses matter: + binds tighter than ?:, so without them the text would be joined to
    // the result of IsNone.
    return "Raise " + (_eventSignal.IsNone() ? "[NULL]" : _eventSignal.ToString());
}

void RaiseEventSignalNode<>::In(Flow flow) {
    _eventSignal.Value()->Raise();
    _out->Fire(flow);
}

void RaiseUIPanelEventSignalNode::Describe(TypeBuilder<RaiseUIPanelEventSignalNode> type) {
    type.Base<RaiseEventSignalNode>().Attribute(NodeMenu{.name = "Raise UI Panel Event Signal"});
}

}  // namespace QZ::Vorlund::Weave
