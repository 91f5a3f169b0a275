#pragma once

#include "engine/graph/FlowNode.h"
#include "engine/inject/Context.h"
#include "vorlund-weave/Namespace.h"

namespace QZ::Vorlund::Weave {

class IsSceneContextInitialized : public FlowNode {
public:
    static void Describe(TypeBuilder<IsSceneContextInitialized> type);

private:
    void RegisterPorts() override;

    Input<Ref<SceneContext>> _sceneContext;
};

/// Fires once in its life, however often its graph is started.
class OnSceneContextReady : public EventNode {
public:
    static void Describe(TypeBuilder<OnSceneContextReady> type);

private:
    void RegisterPorts() override;
    /// Not sooner, or its flow would meet nodes that have not been injected yet.
    void OnGraphReady() override;
    void OnReady();

    Input<Ref<SceneContext>> _sceneContext;
    FlowOutput* _outReady = nullptr;
    bool _isInvoked = false;
};

}  // namespace QZ::Vorlund::Weave
