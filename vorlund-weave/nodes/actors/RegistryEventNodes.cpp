/*
 * Passes a registry event on into the graph while tracking is on. "Start Track" subscribes, each
 * report then latches its key and object and fires "Out", and "Stop Track" unsubscribes. Tracking
 * that is on when the graph stops resumes at the next start.
 */
#include "vorlund-weave/nodes/actors/RegistryEventNodes.h"

namespace QZ::Vorlund::Weave {

void RegistryEventNode::Describe(TypeBuilder<RegistryEventNode> type) {
    type.Base<InjectedEventNode>()
        .Attribute(NodeMenu{"Vorlund/Action"})
        .Inject(&RegistryEventNode::_model);
}

void RegistryEventNode::RegisterPorts() {
    InjectedEventNode::RegisterPorts();
    AddFlowInput("Start Track", &RegistryEventNode::StartTrack);
    AddFlowInput("Stop Track", &RegistryEventNode::StopTrack);
    AddLatchedOutput("Type", _key);
    AddLatchedOutput("GameObject", _gameObject);
}

void RegistryEventNode::OnAfterInjection() {
    // The request is cleared as it is read, so one stop brings at most one resumption. It waits
    // for injection because `Subscribe` needs `_model`.
    if (std::exchange(_registerAtNextStart, false)) Subscribe();
}

void RegistryEventNode::OnGraphStopped() {
    // Must come before `Unsubscribe`, which clears the flag that is tested here.
    if (_isRegistered) _registerAtNextStart = true;
    Unsubscribe();
}

void RegistryEventNode::Subscribe() {
    // Without this, a second "Start Track" would add a second handler.
    if (_isRegistered) return;
    _subscriptions.Add(_model, EventOf(*_model), {this, &RegistryEventNode::OnReported});
    _isRegistered = true;
}

void RegistryEventNode::Unsubscribe() {
    _subscriptions.Clear();
    _isRegistered = false;
}

void RegistryEventNode::OnReported(const Ref<GameObjectKey>& key,
                                   const Ref<GameObject>& gameObject) {
    _key = key;
    _gameObject = gameObject;
    _out->FireNew();
}

void OnGameObjectRegister::Describe(TypeBuilder<OnGameObjectRegister> type) {
    type.Base<RegistryEventNode>().Attribute(NodeMenu{.name = "On Game Object Register ++"});
}

void OnGameObjectUnregister::Describe(TypeBuilder<OnGameObjectUnregister> type) {
    type.Base<RegistryEventNode>().Attribute(NodeMenu{.name = "On Game Object Unregister --"});
}

}  // namespace QZ::Vorlund::Weave
