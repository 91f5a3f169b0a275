#include "vorlund-core/actors/VActorExtension.h"

#include "vorlund-core/actors/ActorPointer.h"
#include "vorlund-core/actors/objects/TagContainer.h"
#include "vorlund-core/foundation/extensions/KTransformExtension.h"

namespace QZ::Vorlund::Core {

Ref<IActor> VActorExtension::GetActor(const Ref<GameObject>& object) {
    if (Ref<IActor> own = object->GetComponent<IActor>()) return own;
    const auto pointer = object->GetComponent<ActorPointer>();
    return pointer ? pointer->GetActor() : nullptr;
}

Ref<IActor> VActorExtension::GetActor(const Ref<Component>& component) {
    return GetActor(component->GetGameObject());
}

bool VActorExtension::HasOwner(const Ref<IActor>& childActor, const Ref<IActor>& ownerActor) {
    // `trailing` follows at half the pace, and is caught up with only in a loop.
    Ref<IActor> actor = childActor, trailing = childActor;
    for (bool advance = false; actor; advance = !advance) {
        if (actor == ownerActor) return true;
        actor = actor->OwnerActor();
        if (actor == trailing) return false;
        if (advance) trailing = trailing->OwnerActor();
    }
    return false;
}

bool VActorExtension::TagsSatisfy(const OrderedSet<std::string>& held,
                                  const std::vector<std::string>& tags,
                                  ListTagValidationMode mode) {
    const auto count =
        std::ranges::count_if(tags, [&](const std::string& tag) { return held.Contains(tag); });
    switch (mode) {
        case ListTagValidationMode::MustContainAll:
            return count == std::ssize(tags);
        case ListTagValidationMode::AnyContain:
            return count > 0;
        case ListTagValidationMode::MustNotContainAny:
            return count == 0;
        case ListTagValidationMode::MustNotContainAll:
            return count != std::ssize(tags);
    }
    return false;
}

bool VActorExtension::GetActorIfValidDetectionObject(const Ref<GameObject>& object,
                                                     const std::string& tag, Ref<IActor>& actor) {
    return GetActorIfValidDetectionObject(object, {tag}, actor, ListTagValidationMode::AnyContain);
}

bool VActorExtension::GetActorIfValidDetectionObject(const Ref<GameObject>& object,
                                                     const std::vector<std::string>& tags,
                                                     Ref<IActor>& actor,
                                                     ListTagValidationMode mode) {
    const auto container = object->GetComponent<TagContainer>();
    actor = container && TagsSatisfy(container->Tags(), tags, mode) ? GetActor(object) : nullptr;
    return static_cast<bool>(actor);
}

Ref<IActor> VActorActions::CreateUsageActor(
    const Ref<IActor>& fromActor, const Ref<GameObject>& prefab,
    const Ref<IGameObjectPoolKeeper>& pool,
    const Ref<IVariableBlackboardCVK>& keyToFromActorBBFromOther) {
    const Ref<GameObject> copy = pool->Retrieve(prefab);
    // One might expect the copy to be placed in every case. A keeper with no pool for the template
    // gives none, and has said so; there is nothing to place, so nothing is begun.
    if (!copy) return {};
    KTransformExtension::Teleport(copy->GetTransform(), fromActor->GetTransform());
    const Ref<IActor> actor = copy->GetComponent<IActor>();
    keyToFromActorBBFromOther->Get(actor->GetVariableBlackboard())
        ->SetValue(fromActor->GetVariableBlackboard());
    KTransformExtension::Teleport(actor->MovementTransform(), fromActor->MovementTransform());
    copy->SetActive(true);
    actor->Begin();
    return actor;
}

}  // namespace QZ::Vorlund::Core
