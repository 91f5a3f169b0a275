/*
 * Resolves a service of the node's type argument from a container and assigns it to a graph
 * variable at graph start. CheckContent compares the types beforehand.
 */
#include "vorlund-weave/nodes/variables/InjectBBVariableNode.h"

namespace QZ::Vorlund::Weave {

void InjectBBVariableNode::Describe(TypeBuilder<InjectBBVariableNode> type) {
    type.Base<FlowNode>()
        .Attribute(NodeMenu{.name = "Inject BB Variable", .color = "ff0000"})
        .Attribute(GenericDefinition{})
        .Field("Container", &InjectBBVariableNode::Container)
        .Field("Injected", &InjectBBVariableNode::Injected);
}

std::string InjectBBVariableNode::Title() const {
    return "-> INJECT " + Injected.ToString() + (Container.IsEmpty() ? "\n[null]" : "\n[Bound]");
}

void InjectBBVariableNode::CheckContent(ValueReader& reader) const {
    const Type held = Injected.Current().GetType();
    // A variable whose current value has no type gives nothing to compare, so it passes. Otherwise
    // the service type must convert to the held type, not the reverse.
    if (!held || CanConvert(TypeArgument(), held)) return;
    reader.Mistake(fmt::format("{} cannot hold {}", Injected.ToString(), TypeArgument().Name()));
}

void InjectBBVariableNode::OnGraphStarted() {
    Injected.Assign(Any(RequireContainer(Container)->Resolve(TypeArgument())));
}

}  // namespace QZ::Vorlund::Weave
