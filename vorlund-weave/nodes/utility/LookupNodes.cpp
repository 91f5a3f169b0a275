/*
 * Finds a variable owner or a main behaviour, starting from a component or a game object. The
 * nodes have no flow ports: each registers one input and one output, and the lookup sits in the
 * output's lambda, which reads the input when it runs. Nothing is looked up while ports are
 * registered, and no result is kept in the node.
 */
#include "vorlund-weave/nodes/utility/LookupNodes.h"

#include "vorlund-core/behaviours/MainBehaviour.h"
#include "vorlund-core/foundation/extensions/KGameObjectExtension.h"
#include "vorlund-core/variables/IVariableOwner.h"

namespace QZ::Vorlund::Weave {

void GetIVariableOwnerByComponent::Describe(TypeBuilder<GetIVariableOwnerByComponent> type) {
    type.Base<FlowNode>().Attribute(
        NodeMenu{"Vorlund/Variables", "Get IVariableOwner - Component"});
}

void GetIVariableOwnerByComponent::RegisterPorts() {
    const auto input = AddValueInput<Ref<Component>>("Component");
    // The input is captured by copy because the local variable ends with RegisterPorts, while the
    // lambda lives on in the output.
    AddValueOutput<Ref<IVariableOwner>>("IVariableOwner", [input] {
        const Ref<Component> component = input.Value();
        // The cast comes first so that the given component wins over its siblings. On an object
        // with owners A and B, in that order, an input of B yields B, whereas GetComponent alone
        // would yield A.
        const Ref<IVariableOwner> itself = component.As<IVariableOwner>();
        return itself ? itself : component->GetComponent<IVariableOwner>();
    });
}

void GetIVariableOwnerByGameObject::Describe(TypeBuilder<GetIVariableOwnerByGameObject> type) {
    type.Base<FlowNode>().Attribute(
        NodeMenu{"Vorlund/Variables", "Get IVariableOwner - GameObject"});
}

void GetIVariableOwnerByGameObject::RegisterPorts() {
    const auto gameObject = AddValueInput<Ref<GameObject>>("GameObject");
    AddValueOutput<Ref<IVariableOwner>>("IVariableOwner", [gameObject] {
        // A game object is not itself a candidate, so there is no cast to try first as in the
        // component variant.
        return gameObject.Value()->GetComponent<IVariableOwner>();
    });
}

void GetMainBehaviourByComponent::Describe(TypeBuilder<GetMainBehaviourByComponent> type) {
    type.Base<FlowNode>()
        .Attribute(NodeMenu{"Vorlund/Structure", "Get Main Behaviour - Component"})
        .Attribute(ExposeAsDefinition{});
}

void GetMainBehaviourByComponent::RegisterPorts() {
    const auto component = AddValueInput<Ref<Component>>("Component");
    AddValueOutput<Ref<MainBehaviour>>("Main Behaviour", [component] {
        // Goes through the component's game object, so both main behaviour nodes use the same
        // search.
        return KGameObjectExtension::GetMainComponent<MainBehaviour>(
            component.Value()->GetGameObject());
    });
}

void GetMainBehaviourByGameObject::Describe(TypeBuilder<GetMainBehaviourByGameObject> type) {
    type.Base<FlowNode>().Attribute(
        NodeMenu{"Vorlund/Structure", "Get Main Behaviour - GameObject"});
}

void GetMainBehaviourByGameObject::RegisterPorts() {
    const auto gameObject = AddValueInput<Ref<GameObject>>("GameObject");
    AddValueOutput<Ref<MainBehaviour>>("Main Behaviour", [gameObject] {
        return KGameObjectExtension::GetMainComponent<MainBehaviour>(gameObject.Value());
    });
}

}  // namespace QZ::Vorlund::Weave
