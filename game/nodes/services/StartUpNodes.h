#pragma once

#include "engine/device/Sdks.h"
#include "game/Namespace.h"
#include "vorlund-weave/nodes/NodeBases.h"

namespace QZ::Game {

/// Starts the analytics once the user has answered whether they may be tracked, whatever the
/// answer.
class TelemetryATTListener : public Component, public ITrackingPermissionListener {
public:
    void OnTrackingNotDetermined() override { Answer("Not determined"); }
    void OnTrackingRestricted() override { Answer("Restricted"); }
    void OnTrackingDenied() override { Answer("Denied"); }
    void OnTrackingAuthorized() override { Answer("Authorized"); }

private:
    void Answer(const char* answer);
};

/// Starts the analytics; on iPhone, by way of the request for permission. It does not wait.
class InitializeTelemetryNode : public InOutFlowNode {
public:
    static void Describe(TypeBuilder<InitializeTelemetryNode> type);

private:
    void RegisterPorts() override;
    void In(Flow flow) override;

    Input<Ref<TelemetryATTListener>> _listener;
};

/// Starts the social network's kit if need be, and then activates the app. It does not wait.
class InitializeSocialNode : public InOutFlowNode {
public:
    static void Describe(TypeBuilder<InitializeSocialNode> type);

private:
    void In(Flow flow) override;
};

}  // namespace QZ::Game
