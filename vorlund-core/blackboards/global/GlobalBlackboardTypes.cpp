/*
 * Adds the installers and components of the global blackboards to the type registry.
 * GlobalBlackboardTarget is not listed: the types that share it name it as a base.
 */
#include "vorlund-core/blackboards/global/GlobalBlackboardTypes.h"

#include "vorlund-core/blackboards/global/CustomVariableBlackboardInstaller.h"
#include "vorlund-core/blackboards/global/GlobalVariableBlackboard.h"

namespace QZ::Vorlund::Core {

void RegisterGlobalBlackboardTypes(TypeRegistry& types) {
    types.Add<CustomVariableBlackboardInstaller, CustomVariableBlackboardPusher>();
    types.Add<GlobalBlackboardContainerInstaller, GlobalBlackboardContainerDisplay,
              GlobalVariableBlackboard, GlobalVariableBlackboardEntry>();
}

}  // namespace QZ::Vorlund::Core
