/*
 * Appends a touch made from the mouse to the real touches, so callers can handle both alike. The
 * last such touch is remembered between calls to work out movement.
 */
#include "vorlund-core/input/TouchSimulator.h"

namespace QZ::Vorlund::Core {

std::vector<Touch> TouchSimulator::GetTouches() {
    struct Memory {
        TouchCreator lastFakeTouch;
    };
    const Input& input = Service<Input>();
    const Input::Button button = input.Pointer();
    std::vector<Touch> touches = input.Touches();
    if (!button.held && !button.released) return touches;

    TouchCreator& fake = Service<Memory>().lastFakeTouch;
    // Must come before the position is overwritten. For the same reason, a second call in one
    // frame sees a dragged mouse as Stationary.
    fake.deltaPosition = button.pressed ? Vector2() : input.PointerPosition() - fake.position;
    fake.position = input.PointerPosition();
    fake.phase = button.pressed                    ? TouchPhase::Began
                 : button.released                 ? TouchPhase::Ended
                 : fake.deltaPosition == Vector2() ? TouchPhase::Stationary
                                                   : TouchPhase::Moved;
    touches.push_back(fake.Create());
    return touches;
}

}  // namespace QZ::Vorlund::Core
