/*
 * Defines the variable rows of living actors. The flags are written once, as a template over their
 * holder, so that the blackboard and its overrider have the same rows.
 */
#pragma once

#include "game/Namespace.h"
#include "vorlund-core/blackboards/Rows.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Game {

/// The five flags of the life cycle, all false.
template <template <class...> class Holder>
using LivingFlags = Holder<Blank<boolCVK, "IsDeadCVK">, Blank<boolCVK, "IsBusyRevivingCVK">,
                           Blank<boolCVK, "IsAfterlifeCVK">, Blank<boolCVK, "IsBusyDyingCVK">,
                           Blank<boolCVK, "ShouldDieCVK">>;

class LivingActorBlackboard : public LivingFlags<RowBlackboard> {};
class LivingActorVBO : public LivingFlags<RowOverrider> {};

// Holds the health values only; the flags are not part of it.
class LivingOverrideBlackboard
    : public RowBlackboard<Preset<floatCVK, "HealthCVK">, Preset<floatCVK, "MaxHealthCVK">,
                           Preset<floatCVK, "MinHealthCVK">> {};

}  // namespace QZ::Game
