/*
 * Runs scene loads and unloads as flow nodes that share one base. Try starts the operation through
 * the derived class's Begin, and the Follow routine then watches it frame by frame until it is
 * done. The stored operation doubles as the busy flag between the two.
 */
#include "vorlund-weave/nodes/scenes/SceneLoadingNodes.h"

namespace QZ::Vorlund::Weave {

void SceneOperationNode::AddPorts(const char* tryInput, const char* whileOutput,
                                  const char* progressOutput) {
    _outStarted = AddFlowOutput("Started");
    _outFinished = AddFlowOutput("Finished");
    _outMeanwhile = AddFlowOutput(whileOutput);
    _sceneName = AddValueInput<std::string>("Scene Name");
    AddLatchedOutput(progressOutput, _progress);
    AddFlowInput(tryInput, &SceneOperationNode::Try);
}

void SceneOperationNode::Try(Flow flow) {
    if (_operation) return Log::Error("Already loading", this);
    // If Begin throws, nothing is assigned and no routine starts, so the node stays free for
    // another try.
    _operation = Begin(_sceneName.Value());
    StartRoutine(this, Follow());
    _outStarted->Fire(flow);
}

Routine SceneOperationNode::Follow() {
    // An operation that is already done skips the loop: progress goes straight to 1 and only
    // "Finished" fires from here.
    while (!_operation->isDone) {
        _progress = _operation->progress;
        _outMeanwhile->FireNew();
        co_await NextFrame{};
    }
    // Cleared before "Finished" fires, so a flow that leads from there back into Try is accepted.
    _operation = nullptr;
    _progress = 1;
    _outFinished->FireNew();
}

void LoadSceneAdditiveNode::Describe(TypeBuilder<LoadSceneAdditiveNode> type) {
    type.Base<SceneOperationNode>().Attribute(NodeMenu{"Vorlund/Loading", "Load Scene Additive"});
}

Shared<SceneOperation> LoadSceneAdditiveNode::Begin(const std::string& sceneName) {
    if (auto operation = Service<SceneManager>().LoadAsync(sceneName)) return operation;
    throw KeyNotFoundError("There is no scene \"" + sceneName + "\" to load");
}

void UnloadSceneAdditiveNode::Describe(TypeBuilder<UnloadSceneAdditiveNode> type) {
    type.Base<SceneOperationNode>().Attribute(NodeMenu{"Vorlund/Loading", "Unload Scene Additive"});
}

Shared<SceneOperation> UnloadSceneAdditiveNode::Begin(const std::string& sceneName) {
    if (auto operation = Service<SceneManager>().UnloadAsync(sceneName)) return operation;
    throw KeyNotFoundError("There is no loaded scene \"" + sceneName + "\" to unload");
}

}  // namespace QZ::Vorlund::Weave
