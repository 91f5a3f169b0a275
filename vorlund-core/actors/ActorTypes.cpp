/*
 * Adds the actor module's components, variable keys and overriders to the registry. It is called
 * by `RegisterCoreTypes` after the modules for variables and blackboards.
 */
#include "vorlund-core/actors/ActorTypes.h"

#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/actors/ActorGroup.h"
#include "vorlund-core/actors/ActorOverriders.h"
#include "vorlund-core/actors/ActorPart.h"
#include "vorlund-core/actors/ActorPointer.h"
#include "vorlund-core/actors/IMainBehaviour.h"
#include "vorlund-core/actors/objects/GameObjectEvents.h"
#include "vorlund-core/actors/objects/GameObjectPusher.h"
#include "vorlund-core/actors/objects/TagContainer.h"
#include "vorlund-core/actors/variants/FSMActor.h"
#include "vorlund-core/actors/variants/MonoActor.h"
#include "vorlund-core/actors/variants/RunnableActor.h"
#include "vorlund-core/actors/variants/SimplexActor.h"

namespace QZ::Vorlund::Core {

// Content picks a class by its type name, as in `"type": "FSMActor"`, so a new actor class that
// content should name needs an entry here.
void RegisterActorTypes(TypeRegistry& types) {
    types.Add<Actor, ActorCVK, ListActorCVK, ActorGroup, ActorGroupCVK>();
    types.Add<ActorEventCVK, ActorVBO, ActorEventVBO, ActorGroupVBO, AttackerActorVBO>();
    types.Add<ActorPart, MonoActorPart, SimpleActorPart, IActorPartCVK, ActorPointer>();
    // `SceneMemberComponent` is listed as well, being the C++ base of both `Actor` and
    // `ActorPart`.
    types.Add<SceneMemberComponent, GameObjectEvents, GameObjectPusher>();
    types.Add<TagDefiner, TagContainer, TagContainerCVK, FSMActor, AutoFSMActor, MonoActor>();
    types.Add<RunnableActor, SimplexActor>();
}

}  // namespace QZ::Vorlund::Core
