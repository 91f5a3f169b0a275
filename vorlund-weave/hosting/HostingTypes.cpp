/*
 * Adds the hosting installers, controller keys, states and blackboard types to a type registry in
 * one call, so that the caller needs none of the headers that define them.
 */
#include "vorlund-weave/hosting/HostingTypes.h"

#include "vorlund-weave/hosting/BlackboardInstallers.h"
#include "vorlund-weave/hosting/BlackboardMainBehaviour.h"
#include "vorlund-weave/hosting/FlowControllerStates.h"

namespace QZ::Vorlund::Weave {

void RegisterHostingTypes(TypeRegistry& types) {
    types.Add<BlackboardInstaller, BlackboardRegisterHandler>();
    types.Add<FlowScriptControllerCVK, FlowScriptControllerVBOList>();
    types.Add<FlowControllerState, ActivationFlowScriptControllerState, BlackboardMainBehaviour,
              OwnedVariableBlackboard>();
}

}  // namespace QZ::Vorlund::Weave
