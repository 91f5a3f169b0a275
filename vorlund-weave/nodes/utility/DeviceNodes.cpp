/*
 * Gives flows a hand on two device features, the main camera's overlay stack and haptic output.
 * Each node applies its change first and then passes the flow on.
 */
#include "vorlund-weave/nodes/utility/DeviceNodes.h"

#include "engine/camera/Camera.h"
#include "engine/device/Haptics.h"

namespace QZ::Vorlund::Weave {

void InjectCameraAsOverlay::Describe(TypeBuilder<InjectCameraAsOverlay> type) {
    type.Base<InOutFlowNode>().Attribute(NodeMenu{"Vorlund/Camera"});
}

void InjectCameraAsOverlay::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    _overlayCamera = AddValueInput<Ref<Camera>>("Overlay Camera");
}

void InjectCameraAsOverlay::In(Flow flow) {
    const Ref<Camera> overlay = _overlayCamera.Value(), main = Camera::Main();
    // Both cameras are checked before the stack is touched, so a failure changes nothing and the
    // output does not fire.
    if (!overlay) throw NullReferenceError("There is no Overlay Camera");
    if (!main) throw NullReferenceError("There is no main camera");
    main->stack.push_back(overlay);
    _out->Fire(flow);
}

void ToggleVibration::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    _isActive = AddValueInput<bool>("Is Active");
}

void ToggleVibration::In(Flow flow) {
    // The setting is kept by the service, not the node, so it stays after the flow has passed.
    Service<Haptics>().outputEnabled = _isActive.Value();
    _out->Fire(flow);
}

}  // namespace QZ::Vorlund::Weave
