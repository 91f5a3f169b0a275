/*
 * Starts the analytics and social kits from a graph's flow. Both nodes pass the flow on at once,
 * while the work may finish later in a callback: the tracking answer for analytics,
 * ActivateIfInitialized for social.
 */
#include "game/nodes/services/StartUpNodes.h"

#include "engine/device/Device.h"

namespace QZ::Game {

namespace {

void ActivateIfInitialized() {
    ISocialSdk& social = *Service<Sdks>().social;
    // Checked again here because this runs as the callback of Initialize, which may have ended
    // without success.
    if (social.IsInitialized()) return social.ActivateApp();
    Log::Info("Failed to Initialize the Social SDK");
}

}  // namespace

void TelemetryATTListener::Answer(const char* answer) {
    // The four answers all lead here, and the text serves only for the log.
    Service<Sdks>().analytics->Initialize();
    Log::Info(answer, this);
}

void InitializeTelemetryNode::Describe(TypeBuilder<InitializeTelemetryNode> type) {
    type.Base<InOutFlowNode>().Attribute(NodeMenu{"Telemetry", "Telemetry - Initialize"});
}

void InitializeTelemetryNode::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    _listener = AddValueInput<Ref<TelemetryATTListener>>("ATT Listener");
}

void InitializeTelemetryNode::In(Flow flow) {
    IAnalyticsSdk& analytics = *Service<Sdks>().analytics;
    // On this branch Initialize is left to the listener's Answer. Elsewhere the listener input is
    // not read at all.
    if (Service<Device>().platform == RuntimePlatform::IPhone) {
        analytics.RequestTrackingAuthorization(&*_listener.Value());
    } else {
        analytics.Initialize();
    }
    _out->Fire(flow);
}

void InitializeSocialNode::Describe(TypeBuilder<InitializeSocialNode> type) {
    type.Base<InOutFlowNode>().Attribute(NodeMenu{"Social", "Social - Initialize"});
}

void InitializeSocialNode::In(Flow flow) {
    // A kit that is already running is only activated, so passing through this node again does not
    // initialize it twice.
    if (ISocialSdk& social = *Service<Sdks>().social; social.IsInitialized()) {
        social.ActivateApp();
    } else {
        // Not tied to this node, whose scene may be gone by then.
        social.Initialize([] { ActivateIfInitialized(); });
    }
    _out->Fire(flow);
}

}  // namespace QZ::Game
