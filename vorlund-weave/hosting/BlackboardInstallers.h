#pragma once

#include "engine/inject/Context.h"
#include "vorlund-weave/Namespace.h"

namespace QZ::Vorlund::Engine {
class Blackboard;
}
namespace QZ::Vorlund::Core {
class BlackboardKey;
class GraphBlackboard;
class IModelGlobalPersistentBlackboardContainer;
}  // namespace QZ::Vorlund::Core

namespace QZ::Vorlund::Weave {

/// Hands the scene's container to graphs, through a variable that their blackboard must declare.
class BlackboardInstaller : public MonoInstaller {
public:
    static void Describe(TypeBuilder<BlackboardInstaller> type);
    void InstallBindings() override;

private:
    std::string _containerName = "DiContainer";
    Ref<Blackboard> _blackboard;
};

/// Keeps a graph's blackboard in the persistent container for as long as the context lives.
class BlackboardRegisterHandler : public MonoInstaller, public IInitializable, public IDisposable {
public:
    static void Describe(TypeBuilder<BlackboardRegisterHandler> type);
    void InstallBindings() override;
    void Initialize() override;
    void Dispose() override;

private:
    Ref<IModelGlobalPersistentBlackboardContainer> _modelPersistentBlackboard;
    Ref<BlackboardKey> _blackboardKey;
    Ref<GraphBlackboard> _blackboard;
    bool _isRegistered = false;
};

}  // namespace QZ::Vorlund::Weave
