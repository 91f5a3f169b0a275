/*
 * Moves two transforms to the anchor and stick positions that a joystick sends with its event. It
 * subscribes once at the start, so `displayedJoystick` must be set by then. Once the events stop,
 * nothing here moves the transforms again.
 */
#include "vorlund-core/input/MobileJoystickDisplayer.h"

namespace QZ::Vorlund::Core {

void MobileJoystickDisplayer::Describe(TypeBuilder<MobileJoystickDisplayer> type) {
    type.Base<Component>()
        .Field("displayedJoystick", &MobileJoystickDisplayer::displayedJoystick)
        .Field("anchorTransform", &MobileJoystickDisplayer::anchorTransform)
        .Field("stickTransform", &MobileJoystickDisplayer::stickTransform);
}

void MobileJoystickDisplayer::WhenStarted() {
    displayedJoystick->WhilePointerTracked.AddListener(
        {this, &MobileJoystickDisplayer::WhilePointerTracked});
}

void MobileJoystickDisplayer::WhilePointerTracked(const JoystickData& data) {
    anchorTransform->SetScreenPosition(data.anchorLocation);
    stickTransform->SetScreenPosition(data.stickLocation);
}

}  // namespace QZ::Vorlund::Core
