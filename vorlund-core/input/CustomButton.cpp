#include "vorlund-core/input/CustomButton.h"

namespace QZ::Vorlund::Core {

void CustomButton::Describe(TypeBuilder<CustomButton> type) {
    type.Base<Component>()
        .Field("Scroll", &CustomButton::Scroll)
        .Field("onPress", &CustomButton::onPress)
        .Field("onLongPress", &CustomButton::onLongPress)
        .Field("holdTime", &CustomButton::holdTime)
        .Field("detectGesturePixelThreshold", &CustomButton::detectGesturePixelThreshold);
}

void CustomButton::Setup() {
    if (!Scroll) Scroll = GetComponentInParent<ScrollView>();
}

void CustomButton::OnPointerDown(PointerEventData&) {
    longPressDetected = false;
    InvokeAfter(holdTime, {this, &CustomButton::OnLongPress});
}

void CustomButton::OnPointerUp(PointerEventData& event) {
    // Even a release in the middle of a drag cancels the long press, which would otherwise come
    // after the finger is off the screen.
    CancelLongPress();
    if (!longPressDetected && !event.dragging) onPress.Invoke();
}

// One might expect every drag to be passed on to the scroll view. A button that is in none has no
// view to pass it to, and is dragged like any element: the drag goes no further.
void CustomButton::OnBeginDrag(PointerEventData& event) {
    cumulativeYDelta = 0;
    if (Scroll) Scroll->OnBeginDrag(event);
}

void CustomButton::OnDrag(PointerEventData& event) {
    cumulativeYDelta += event.delta.y;
    if (std::abs(cumulativeYDelta) > detectGesturePixelThreshold) CancelLongPress();
    if (Scroll) Scroll->OnDrag(event);
}

void CustomButton::OnEndDrag(PointerEventData& event) {
    if (Scroll) Scroll->OnEndDrag(event);
}

void CustomButton::OnLongPress() {
    longPressDetected = true;
    onLongPress.Invoke();
}

}  // namespace QZ::Vorlund::Core
