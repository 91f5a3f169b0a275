/*
 * Defines two row overriders through template arguments alone, with no members of their own. Both
 * preset the trigger detector list key "ActorDetectorCVK", and the second adds blank rows for an
 * actor, two vectors and a boolean.
 */
#pragma once

#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/blackboards/Rows.h"
#include "vorlund-core/sensing/TriggerDetectorList.h"

namespace QZ::Vorlund::Core {

class OnesThatShouldNotBeVBO
    : public RowOverrider<Preset<TriggerDetectorListCVK, "ActorDetectorCVK">> {};

// clang-format off
class TargetDetectorActorVBO : public RowOverrider<
    Preset<TriggerDetectorListCVK, "ActorDetectorCVK">,
    Blank<ActorCVK, "DamageHitActorCVK">,
    Blank<Vector3CVK, "DamageWorldHitSourceCVK">,
    Blank<Vector3CVK, "DamageWorldHitPointCVK">,
    Blank<boolCVK, "IsBeingDamagedCVK">> {};
// clang-format on

}  // namespace QZ::Vorlund::Core
