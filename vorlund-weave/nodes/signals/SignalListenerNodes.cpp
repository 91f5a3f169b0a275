/*
 * Subscribes the plain listener when its graph starts and describes the listener nodes. The
 * subscription is handed _whileRunning, which ties it to the graph's run.
 */
#include "vorlund-weave/nodes/signals/SignalListenerNodes.h"

namespace QZ::Vorlund::Weave {

void EventSignalListenerNode<>::Describe(TypeBuilder<EventSignalListenerNode> type) {
    type.Base<SignalListenerBase>().Attribute(NodeMenu{.name = "On Event Signal Raised"});
}

void EventSignalListenerNode<>::OnGraphStarted() {
    _eventSignal.Value()->Subscribe(_whileRunning, {this, &EventSignalListenerNode::OnInvoked});
}

void GameObjectEventSignalListenerNode::Describe(
    TypeBuilder<GameObjectEventSignalListenerNode> type) {
    // Inside this class the bare name EventSignalListenerNode means the specialization it inherits
    // from, here the one for Ref<GameObject>, so no arguments are needed.
    type.Base<EventSignalListenerNode>().Attribute(
        NodeMenu{.name = "On GameObject Event Signal Raised"});
}

void UIPanelEventSignalListenerNode::Describe(TypeBuilder<UIPanelEventSignalListenerNode> type) {
    type.Base<EventSignalListenerNode>().Attribute(
        NodeMenu{.name = "On UI Panel Event Signal Raised"});
}

}  // namespace QZ::Vorlund::Weave
