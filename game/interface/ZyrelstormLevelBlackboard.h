#pragma once

#include "engine/spline/SinuoSpline.h"
#include "game/Namespace.h"
#include "vorlund-core/animation/AnimationKeys.h"

namespace QZ::Game {

/// Holds the track that the player runs along.
class ZyrelstormLevelBlackboard : public RowBlackboard<Preset<SinuoSplineCVK, "SinuoSplineCVK">> {};

}  // namespace QZ::Game
