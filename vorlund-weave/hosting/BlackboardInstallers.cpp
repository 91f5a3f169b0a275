/*
 * Connects blackboards with a dependency container while bindings are installed. One installer
 * stores the container in a blackboard variable; the other binds itself and keeps a blackboard
 * registered under its key from Initialize to Dispose.
 */
#include "vorlund-weave/hosting/BlackboardInstallers.h"

#include "vorlund-core/blackboards/GraphBlackboard.h"
#include "vorlund-core/blackboards/global/GlobalBlackboardContainers.h"

namespace QZ::Vorlund::Weave {

void BlackboardInstaller::Describe(TypeBuilder<BlackboardInstaller> type) {
    type.Base<MonoInstaller>()
        .Field("_containerName", &BlackboardInstaller::_containerName)
        .Field("_blackboard", &BlackboardInstaller::_blackboard);
}

void BlackboardInstaller::InstallBindings() {
    // Without a variable of that name nothing is stored and no error is raised.
    if (const auto variable = _blackboard->FindVariable(_containerName))
        variable->SetValue(Any(Container()));
}

void BlackboardRegisterHandler::Describe(TypeBuilder<BlackboardRegisterHandler> type) {
    type.Base<MonoInstaller>()
        .Field("_blackboardKey", &BlackboardRegisterHandler::_blackboardKey)
        .Field("_blackboard", &BlackboardRegisterHandler::_blackboard)
        .Inject(&BlackboardRegisterHandler::_modelPersistentBlackboard);
}

void BlackboardRegisterHandler::InstallBindings() {
    // Bound under both interfaces, through which Initialize and Dispose can be reached.
    Container()->BindInstance<BlackboardRegisterHandler, IInitializable, IDisposable>(this);
}

void BlackboardRegisterHandler::Initialize() {
    // The result is kept because Dispose may release the key only if this registration succeeded.
    _isRegistered = _modelPersistentBlackboard->Register(_blackboardKey, _blackboard);
}

void BlackboardRegisterHandler::Dispose() {
    // An id that was refused belongs to another blackboard.
    if (std::exchange(_isRegistered, false) && _modelPersistentBlackboard) {
        // The flag is cleared before this call, so a second Dispose does nothing.
        _modelPersistentBlackboard->Unregister(_blackboardKey);
    }
}

}  // namespace QZ::Vorlund::Weave
