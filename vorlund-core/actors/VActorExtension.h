#pragma once

#include "vorlund-core/actors/IActor.h"
#include "vorlund-core/pooling/IGameObjectPoolKeeper.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Vorlund::Core {

enum class ListTagValidationMode {
    MustContainAll,
    AnyContain,
    MustNotContainAny,
    MustNotContainAll
};

namespace VActorExtension {

/// The object's own actor, or else the one that its `ActorPointer` names.
Ref<IActor> GetActor(const Ref<GameObject>& object);
Ref<IActor> GetActor(const Ref<Component>& component);
/// Whether the chain of owners, which starts with the child itself, reaches `ownerActor`.
bool HasOwner(const Ref<IActor>& childActor, const Ref<IActor>& ownerActor);

bool TagsSatisfy(const OrderedSet<std::string>& held, const std::vector<std::string>& tags,
                 ListTagValidationMode mode);
/// Both are false for an object without a `TagContainer`, or without an actor.
bool GetActorIfValidDetectionObject(const Ref<GameObject>& object, const std::string& tag,
                                    Ref<IActor>& actor);
bool GetActorIfValidDetectionObject(const Ref<GameObject>& object,
                                    const std::vector<std::string>& tags, Ref<IActor>& actor,
                                    ListTagValidationMode mode);

}  // namespace VActorExtension

namespace VActorActions {

/// Begins a pooled actor where `fromActor` is, with that one's blackboard under the key. Gives
/// nothing, and does nothing more, when the pool yields no copy.
Ref<IActor> CreateUsageActor(const Ref<IActor>& fromActor, const Ref<GameObject>& prefab,
                             const Ref<IGameObjectPoolKeeper>& pool,
                             const Ref<IVariableBlackboardCVK>& keyToFromActorBBFromOther);

}  // namespace VActorActions

}  // namespace QZ::Vorlund::Core
