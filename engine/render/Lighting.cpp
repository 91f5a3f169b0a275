/*
 * Describes lights and the atmosphere to reflection, and picks the atmosphere that applies.
 */
#include "engine/render/Lighting.h"

namespace QZ::Vorlund::Engine {

void Light::Describe(TypeBuilder<Light> type) {
    // Reflection is given `Component` as the base, although the C++ class derives from
    // `OnRoster<Light>`.
    type.Base<Component>()
        .Field("kind", &Light::kind)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Method("SetColor", &Light::SetColor)
        .Method("SetIntensity", &Light::SetIntensity);
}

void Atmosphere::Describe(TypeBuilder<Atmosphere> type) {
    type.Base<Component>()
        .Field("zenith", &Atmosphere::zenith)
        .Field("horizon", &Atmosphere::horizon)
        .Field("stars", &Atmosphere::stars)
        .Field("ambientAbove", &Atmosphere::ambientAbove)
        .Field("ambientBelow", &Atmosphere::ambientBelow)
        .Field("fog", &Atmosphere::fog)
        .Field("fogStart", &Atmosphere::fogStart)
        .Field("fogEnd", &Atmosphere::fogEnd);
}

const Atmosphere& Atmosphere::Current() {
    const std::vector<Atmosphere*>& all = Roster<Atmosphere>::All();
    // The last one on the roster wins. With an empty roster, a shared `Atmosphere` with the
    // header's default values stands in, so callers get a usable reference either way.
    return all.empty() ? Service<Atmosphere>() : *all.back();
}

}  // namespace QZ::Vorlund::Engine
