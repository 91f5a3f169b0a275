#pragma once

#include "engine/inject/Context.h"
#include "vorlund-core/blackboards/global/GlobalBlackboardContainers.h"

namespace QZ::Vorlund::Core {

/// Binds the two containers.
class GlobalBlackboardContainerInstaller : public MonoInstaller {
public:
    void InstallBindings() override;
};

/// Shows the two containers to whoever inspects the scene.
struct GlobalBlackboardContainerDisplay : Component {
    static void Describe(TypeBuilder<GlobalBlackboardContainerDisplay> type);

    Ref<IModelGlobalRuntimeBlackboardContainer> _runtimeBlackboardContainer;
    Ref<IModelGlobalPersistentBlackboardContainer> _persistentBlackboardContainer;
};

/// A blackboard, its key, and the containers that it is meant for.
struct GlobalBlackboardTarget {
    static void Describe(TypeBuilder<GlobalBlackboardTarget> type);

    Ref<Context> _context;
    bool _addToRuntime = true;
    bool _addToPersistent = true;
    Ref<IBlackboardKey> _blackboardKey;
    Ref<IVariableBlackboard> _variableBlackboard;
    Ref<IModelGlobalRuntimeBlackboardContainer> _globalRuntimeBBContainer;
    Ref<IModelGlobalPersistentBlackboardContainer> _globalPersistentBBContainer;
};

/// Keeps its blackboard registered from its context's resolution until it is destroyed.
class GlobalVariableBlackboard : public Component, public GlobalBlackboardTarget {
public:
    static void Describe(TypeBuilder<GlobalVariableBlackboard> type);

private:
    void Construct();
    void PostResolve();
    void WhenDestroyed() override;

    // One answer for each container, where a single flag for the last registration might be
    // expected: going, a blackboard that one container refused must neither take the id that
    // another blackboard holds there, nor leave its own registration in the other one behind.
    bool _inRuntime = false;
    bool _inPersistent = false;
};

/// Copies its blackboard's values into the registered ones of its key, and then removes its object.
class GlobalVariableBlackboardEntry : public MonoInstaller,
                                      public GlobalBlackboardTarget,
                                      public IInitializable {
public:
    static void Describe(TypeBuilder<GlobalVariableBlackboardEntry> type);

    void InstallBindings() override;
    void Initialize() override { PostResolve(); }

private:
    void PostResolve();
    void CopyInto(const Ref<IVariableBlackboard>& target);
};

}  // namespace QZ::Vorlund::Core
