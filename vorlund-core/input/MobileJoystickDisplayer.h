#pragma once

#include "engine/ui/RectTransform.h"
#include "vorlund-core/input/MobileJoystick.h"

namespace QZ::Vorlund::Core {

/// Places the anchor and the stick where the joystick has them, while it tracks a pointer.
class MobileJoystickDisplayer : public Component {
public:
    static void Describe(TypeBuilder<MobileJoystickDisplayer> type);

private:
    void WhenStarted() override;
    void WhilePointerTracked(const JoystickData& data);

    Ref<MobileJoystick> displayedJoystick;
    Ref<RectTransform> anchorTransform, stickTransform;
};

}  // namespace QZ::Vorlund::Core
