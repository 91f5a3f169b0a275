/*
 * Adds the navigation components and their settings asset to the type registry that the caller
 * passes in.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/navigation/LocalAvoidance.h"
#include "engine/navigation/NavigationSettings.h"
#include "engine/navigation/PathRequester.h"

namespace QZ::Vorlund::Engine {

void RegisterNavigationTypes(TypeRegistry& types) {
    types.Add<LocalAvoidance, NavigationSettings, PathRequester>();
}

}  // namespace QZ::Vorlund::Engine
