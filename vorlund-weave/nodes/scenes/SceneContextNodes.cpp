/*
 * Lets a graph ask whether a scene context is initialized, or wait until it is. The waiting node
 * subscribes to onPostResolve first and checks the present state second, so both cases end in
 * OnReady, and a flag lets only the first call fire.
 */
#include "vorlund-weave/nodes/scenes/SceneContextNodes.h"

namespace QZ::Vorlund::Weave {

void IsSceneContextInitialized::Describe(TypeBuilder<IsSceneContextInitialized> type) {
    type.Base<FlowNode>().Attribute(NodeMenu{"Vorlund/Nexo", "Is Scene Context Initialized"});
}

void IsSceneContextInitialized::RegisterPorts() {
    _sceneContext = AddValueInput<Ref<SceneContext>>("Scene Context");
    AddValueOutput<bool>("Is Initialized",
                         [this] { return _sceneContext.Value()->IsInitialized(); });
}

void OnSceneContextReady::Describe(TypeBuilder<OnSceneContextReady> type) {
    type.Base<EventNode>().Attribute(NodeMenu{
        .category = "Vorlund/Nexo",
        .name = "On Scene Context Ready",
        .description = "Flows only once, either if scene context was initialized before graph "
                       "started or it initializes after graph starts."});
}

void OnSceneContextReady::RegisterPorts() {
    _sceneContext = AddValueInput<Ref<SceneContext>>("Scene Context");
    _outReady = AddFlowOutput("Out Ready");
}

void OnSceneContextReady::OnGraphReady() {
    const Ref<SceneContext> context = _sceneContext.Value();
    _whileRunning.Add(context, context->onPostResolve, {this, &OnSceneContextReady::OnReady});
    if (context->IsInitialized()) OnReady();
}

void OnSceneContextReady::OnReady() {
    // The flag is set before the flow starts, so a call that arrives during FireNew already finds
    // it true. Nothing here resets it, not even another graph start.
    if (!std::exchange(_isInvoked, true)) _outReady->FireNew();
}

}  // namespace QZ::Vorlund::Weave
