#pragma once

#include "engine/render/Roster.h"

namespace QZ::Vorlund::Engine {

enum class LightKind { Point, Directional };

/// A point light fades out at its range. A directional one shines along its object's forward; only
/// the one switched on last counts.
class Light final : public OnRoster<Light> {
public:
    static void Describe(TypeBuilder<Light> type);

    void SetColor(Color value) { color = value; }
    void SetIntensity(float value) { intensity = value; }

    LightKind kind = LightKind::Point;
    Color color = Colors::White;
    float intensity = 1;
    float range = 10;
};

/// The sky, the fog and the light that comes from all round. The one switched on last counts.
class Atmosphere final : public OnRoster<Atmosphere> {
public:
    static void Describe(TypeBuilder<Atmosphere> type);
    /// A clear night where none is switched on.
    static const Atmosphere& Current();

    Color zenith{0.02f, 0.03f, 0.1f, 1};
    Color horizon{0.2f, 0.17f, 0.38f, 1};
    float stars = 0;
    Color ambientAbove{0.5f, 0.52f, 0.68f, 1};
    Color ambientBelow{0.22f, 0.2f, 0.3f, 1};
    /// From `fogStart` to `fogEnd` metres, things take on up to `fog` of the sky behind them.
    float fog = 0;
    float fogStart = 10;
    float fogEnd = 100;
};

}  // namespace QZ::Vorlund::Engine
