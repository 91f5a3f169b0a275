/*
 * Ties a node to the dependency container in its `Container` parameter. At graph start the
 * container fills the node's injected members, and `OnAfterInjection` runs next, so a subclass can
 * use them there. An empty parameter makes the start throw, while the title only shows it.
 */
#include "vorlund-weave/nodes/NodeBases.h"

namespace QZ::Vorlund::Weave {

Ref<DiContainer> RequireContainer(const Parameter<Ref<DiContainer>>& container) {
    if (!container.IsEmpty()) return container.Value();
    throw NullReferenceError(
        "The node's Container is empty: bind it to the variable that a BlackboardInstaller fills");
}

void InjectedFlowNode::Describe(TypeBuilder<InjectedFlowNode> type) {
    type.Base<FlowNode>()
        .Attribute(NodeMenu{"Vorlund/Injected"})
        .Field("Container", &InjectedFlowNode::Container);
}

std::string InjectedFlowNode::Title() const {
    return (Container.IsEmpty() ? "[CONTAINER NULL]\n" : "[Bound]\n") + FlowNode::Title();
}

// An override must call this one, or the injected members stay unfilled.
void InjectedFlowNode::OnGraphStarted() {
    RequireContainer(Container)->Inject(*this);
    OnAfterInjection();
}

void InjectedEventNode::Describe(TypeBuilder<InjectedEventNode> type) {
    type.Base<InjectedFlowNode>().Attribute(NodeMenu{.color = "ff5c5c"});
}

}  // namespace QZ::Vorlund::Weave
