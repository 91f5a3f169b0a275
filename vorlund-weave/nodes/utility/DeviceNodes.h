#pragma once

#include "vorlund-weave/nodes/NodeBases.h"

namespace QZ::Vorlund::Engine {
class Camera;
}

namespace QZ::Vorlund::Weave {

/// Appends a camera to the main camera's stack, also when that has it already.
class InjectCameraAsOverlay : public InOutFlowNode {
public:
    static void Describe(TypeBuilder<InjectCameraAsOverlay> type);

private:
    void RegisterPorts() override;
    void In(Flow flow) override;

    Input<Ref<Camera>> _overlayCamera;
};

/// Switches all haptic output on or off.
class ToggleVibration : public InOutFlowNode {
    void RegisterPorts() override;
    void In(Flow flow) override;

    Input<bool> _isActive;
};

}  // namespace QZ::Vorlund::Weave
