/*
 * Lists the settings' fields by name for the type system, on top of what DataAsset describes; a
 * field that is not listed here is not part of that description.
 */
#include "engine/navigation/NavigationSettings.h"

namespace QZ::Vorlund::Engine {

void NavigationSettings::Describe(TypeBuilder<NavigationSettings> type) {
    type.Base<DataAsset>()
        .Field("layers", &NavigationSettings::layers)
        .Field("agentRadius", &NavigationSettings::agentRadius)
        .Field("agentHeight", &NavigationSettings::agentHeight)
        .Field("maxClimb", &NavigationSettings::maxClimb)
        .Field("maxSlope", &NavigationSettings::maxSlope)
        .Field("maxDetour", &NavigationSettings::maxDetour);
}

}  // namespace QZ::Vorlund::Engine
