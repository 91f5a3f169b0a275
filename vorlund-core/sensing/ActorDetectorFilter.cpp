/*
 * Two tests that an `ActorDetector` puts to an entering actor, one on a blackboard variable and
 * one on its object's tags. The detector takes the actor only when each listed filter accepts it.
 */
#include "vorlund-core/sensing/ActorDetectorFilter.h"

#include "vorlund-core/actors/IActor.h"
#include "vorlund-core/actors/objects/TagContainer.h"

namespace QZ::Vorlund::Core {

void StringVariableFilterADF::Describe(TypeBuilder<StringVariableFilterADF> type) {
    type.Base<ActorDetectorFilter>()
        .Field("_stringVarCVK", &StringVariableFilterADF::_stringVarCVK)
        .Field("_allowedStrings", &StringVariableFilterADF::_allowedStrings);
}

bool StringVariableFilterADF::Evaluate(const Ref<IActor>& actor) {
    Var<std::string> text;
    // `TryGet` comes first because `text` holds no variable to read until it succeeds.
    return _stringVarCVK->TryGet(actor->GetVariableBlackboard(), text) &&
           _allowedStrings.Contains(text->Value());
}

void TagContainerFilterOnActorGameObjectADF::Describe(
    TypeBuilder<TagContainerFilterOnActorGameObjectADF> type) {
    type.Base<ActorDetectorFilter>().Field(
        "_anyAllowedTags", &TagContainerFilterOnActorGameObjectADF::_anyAllowedTags);
}

bool TagContainerFilterOnActorGameObjectADF::Evaluate(const Ref<IActor>& actor) {
    const auto container = actor->GetGameObject()->GetComponent<TagContainer>();
    // One shared tag is enough: with {a, b} allowed, an object tagged {b, c} passes on b. An empty
    // list accepts no actor.
    return container && std::ranges::any_of(_anyAllowedTags, [&](const std::string& tag) {
               return container->Tags().Contains(tag);
           });
}

}  // namespace QZ::Vorlund::Core
