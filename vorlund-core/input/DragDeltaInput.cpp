/*
 * Turns a held pointer into movement per frame. A press starts tracking, each tracked frame stores
 * the step since the one before, and a release stops tracking without clearing that step.
 */
#include "vorlund-core/input/DragDeltaInput.h"

#include "engine/input/Input.h"

namespace QZ::Vorlund::Core {

void DragDeltaInput::Describe(TypeBuilder<DragDeltaInput> type) {
    type.Base<DirectionalInput>()
        .Field("outputFactor", &DragDeltaInput::outputFactor)
        .Field("normalizedFactor", &DragDeltaInput::normalizedFactor);
}

void DragDeltaInput::OnInputDeactivate() {
    delta.Reset(Vector3(0));
    DirectionalInput::OnInputDeactivate();
}

void DragDeltaInput::OnInputActivate() {
    delta.Reset(Vector3(0));
    DirectionalInput::OnInputActivate();
}

void DragDeltaInput::WhenCreated() {
    DirectionalInput::WhenCreated();
    ResetOutputs();
}

void DragDeltaInput::WhenStarted() {
    ResetOutputs();
}

void DragDeltaInput::ResetOutputs() {
    if (IsActive()) delta.Reset(Vector3(0));
    _moved = Vector2(0);
}

void DragDeltaInput::EachFrame() {
    const Input::Button button = Service<Input>().Pointer();
    const Vector3 pointer(Service<Input>().PointerPosition(), 0);
    if (button.pressed && !isSwiping) {
        currentState = State::Tracking;
        isSwiping = true;
        // Starts measuring at the press itself, so this frame's step is zero, not a jump from an
        // older position.
        delta.Reset(pointer);
    }
    if (button.released && isSwiping) {
        isSwiping = false;
        currentState = State::Idle;
    }
    if (currentState == State::Tracking) WhileTrackingPointer(pointer);
}

void DragDeltaInput::WhileTrackingPointer(Vector3 pointer) {
    delta.SetCurrent(pointer);
    // Must be read before UpdatePast, which makes the past position equal to the current one.
    // Pressed at x 100 and then seen at 130 and 125, the pointer gives steps of 30 and -5.
    _moved = delta.Difference();
    delta.UpdatePast();
}

}  // namespace QZ::Vorlund::Core
