#include "vorlund-weave/hosting/HostingTypes.h"

#include "vorlund-weave/hosting/BlackboardInstallers.h"
#include "vorlund-weave/hosting/FlowScriptControllerCVK.h"

namespace QZ::Vorlund::Weave {

void RegisterHostingTypes(TypeRegistry& types) {
    types.Add<BlackboardInstaller, BlackboardRegisterHandler>();
    types.Add<FlowScriptControllerCVK, FlowScriptControllerVBOList>();
}

}  // namespace QZ::Vorlund::Weave
