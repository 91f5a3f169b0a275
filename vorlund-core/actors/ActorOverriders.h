/*
 * Binds the generic overriders to the actor keys, giving each pairing a named class that can be
 * registered. The classes add no members, so their behaviour comes from the templates.
 */
#pragma once

#include "vorlund-core/actors/ActorGroup.h"
#include "vorlund-core/actors/objects/TagContainer.h"
#include "vorlund-core/blackboards/GenericOverriders.h"
#include "vorlund-core/foundation/BindableEvents.h"

namespace QZ::Vorlund::Core {

class ActorEventCVK : public CustomVariableKey<Shared<ActorEvent>> {};

// The key passed as argument decides which kind of variable is overridden.
class ActorVBO : public GenericSingularVBO<ActorCVK> {};
class ActorEventVBO : public GenericSingularVBO<ActorEventCVK> {};
class ActorGroupVBO : public GenericSingularVBO<ActorGroupCVK> {};

// clang-format off
class AttackerActorVBO : public RowOverrider<
    Blank<boolCVK, "AbleToAttackCVK">,
    Blank<boolCVK, "IsBusyAttackingCVK">,
    Preset<TagContainerCVK, "AttackableFactionsContainerCVK">> {};
// clang-format on

}  // namespace QZ::Vorlund::Core
