/*
 * Turns a pointer press into a stick's vector and tells listeners where to draw it. EachFrame
 * finds the press and the release, moves the state from Idle to Tracking to Deadzoning and, unless
 * Idle, runs WhileTrackingPointer. That calls CalculateMagnitude, may shift the anchor, and sends
 * out `_data`, which the getters also read. `usedCanvas` must be set before the first press, since
 * the limits are scaled by it.
 */
#include "vorlund-core/input/MobileJoystick.h"

#include "engine/input/Input.h"

namespace QZ::Vorlund::Core {

void MobileJoystick::Describe(TypeBuilder<MobileJoystick> type) {
    type.Base<DirectionalInput>()
        .Field("usedCanvas", &MobileJoystick::usedCanvas)
        .Field("maxLimit", &MobileJoystick::maxLimit)
        .Field("deadzoneLimit", &MobileJoystick::deadzoneLimit)
        .Field("useDeadzoning", &MobileJoystick::useDeadzoning)
        .Field("deadzoningSpeed", &MobileJoystick::deadzoningSpeed)
        .Field("useContinuousMovement", &MobileJoystick::useContinuousMovement)
        .Field("continuousMovementSpeed", &MobileJoystick::continuousMovementSpeed)
        .Field("outputScale", &MobileJoystick::outputScale)
        .Field("OnStartTracking", &MobileJoystick::OnStartTracking)
        .Field("OnStoppedTracking", &MobileJoystick::OnStoppedTracking)
        .Field("OnActivateJoystick", &MobileJoystick::OnActivateJoystick)
        .Field("OnDeactivateJoystick", &MobileJoystick::OnDeactivateJoystick)
        .Field("WhilePointerTracked", &MobileJoystick::WhilePointerTracked);
}

void MobileJoystick::EachFrame() {
    const Input& input = Service<Input>();
    if (input.Pointer().pressed && !isTrackingPointer) {
        isTrackingPointer = true;
        OnTrackingStart(input.PointerPosition());
    }
    if (!input.Pointer().held && isTrackingPointer) {
        isTrackingPointer = false;
        // To rest even without dead-zoning, where one might expect the state to stay: a stick that
        // went on tracking would follow a pointer that nobody presses any more.
        currentState = State::Deadzoning;
        // With the magnitude at zero, the calculation later in this same frame goes below zero,
        // clips to zero and ends in Idle, so the stick snaps back at once. The flag governs only
        // this return; the dead zone applies while tracking either way.
        if (!useDeadzoning) _data.rawMagnitude = 0;
        OnStoppedTracking.Invoke();
    }
    if (currentState != State::Idle) WhileTrackingPointer();
}

void MobileJoystick::OnTrackingStart(Vector2 pointer) {
    const Vector2 offset = glm::abs(pointer - anchorPoint);
    // A press near the old anchor keeps it, so the stick is deflected at once. With a limit of 40
    // pixels and the anchor at (100, 100), a press at (120, 110) keeps the anchor and one at (150,
    // 100) moves it there.
    if (std::max(offset.x, offset.y) >= Pixels(maxLimit)) anchorPoint = pointer;
    currentState = State::Tracking;
    OnStartTracking.Invoke();
}

void MobileJoystick::WhileTrackingPointer() {
    CalculateMagnitude();
    const Vector2 pastAnchorPoint = anchorPoint;
    if (useContinuousMovement && _data.normalizedMagnitude > 0.99f) {
        // Within reach, `rawVector` spans the whole way from anchor to pointer, so the target is
        // the anchor itself and nothing moves. With a reach of 40, the anchor at 0 and the pointer
        // at 100, the target is 60.
        anchorPoint = Lerp(anchorPoint, stickPoint - _data.rawVector,
                           Time::DeltaTime() * continuousMovementSpeed);
    }
    anchorPointDelta = anchorPoint - pastAnchorPoint;
    _data.anchorLocation = anchorPoint;
    // Uses the anchor after its shift, so the drawn stick never leaves its reach.
    _data.stickLocation = anchorPoint + anchorToStickVector;
    WhilePointerTracked.Invoke(_data);
}

void MobileJoystick::CalculateMagnitude() {
    const float evaluatedConstraint = Pixels(maxLimit);
    const auto outsideDeadZone = [&](float length) {
        // The lower bound of zero matters when the limit is zero or less: a magnitude that has
        // decayed below zero must still become exactly 0, or the stick would never reach Idle.
        return length < std::max(Pixels(deadzoneLimit), 0.0f) ? 0 : length;
    };
    float& magnitude = _data.rawMagnitude;
    if (currentState == State::Deadzoning) {
        // At scale 1, a speed of 500 and frames of 0.02 s take off 10 each time, so a stick at 40
        // rests after four frames. The direction is the one stored by the frame before.
        magnitude = outsideDeadZone(magnitude - Time::DeltaTime() * Pixels(deadzoningSpeed));
        if (magnitude == 0) currentState = State::Idle;
        anchorToStickVector = _data.normalizedVector * magnitude;
    } else {
        stickPoint = Service<Input>().PointerPosition();
        anchorToStickVector = ClampMagnitude(stickPoint - anchorPoint, evaluatedConstraint);
        magnitude = outsideDeadZone(Length(anchorToStickVector));
    }
    // Inside the dead zone the outputs are zero, yet `anchorToStickVector` is kept, so the drawn
    // stick still follows the pointer.
    _data.rawVector = magnitude > 0 ? anchorToStickVector : Vector2();
    _data.normalizedVector = Normalized(_data.rawVector);
    _data.normalizedMagnitude = Length(_data.normalizedVector);
    _data.outputMagnitude = InverseLerp(0, evaluatedConstraint, magnitude) * outputScale;
    _data.outputVector = _data.normalizedVector * outputScale;
}

float MobileJoystick::Pixels(float canvasUnits) const {
    return canvasUnits * usedCanvas->Scale();
}

}  // namespace QZ::Vorlund::Core
