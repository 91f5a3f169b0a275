#pragma once

#include "vorlund-core/foundation/time/Vector3Delta.h"
#include "vorlund-core/input/InputGenerator.h"

namespace QZ::Vorlund::Core {

/// The held pointer's movement since the last frame, in pixels. A release keeps the last outputs.
class DragDeltaInput : public DirectionalInput {
public:
    enum class State { Tracking, Idle };

    static void Describe(TypeBuilder<DragDeltaInput> type);

    State CurrentState() const { return currentState; }
    bool HasInput() const override { return isSwiping; }
    float OutputMagnitude() const override { return Length(_moved) * outputFactor; }
    Vector2 OutputVector() const override { return _moved * outputFactor; }
    float NormalizedOutputMagnitude() const override {
        return Length(Normalized(_moved)) * normalizedFactor;
    }
    Vector2 NormalizedOutputVector() const override {
        return Normalized(_moved) * normalizedFactor;
    }
    /// Both measure the next movement from the screen's origin.
    void OnInputDeactivate() override;
    void OnInputActivate() override;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;
    void WhileTrackingPointer(Vector3 pointer);
    void ResetOutputs();

    State currentState = State::Idle;
    float outputFactor = 1;
    float normalizedFactor = 1;
    bool isSwiping = false;
    Vector3Delta delta;
    Vector2 _moved;
};

}  // namespace QZ::Vorlund::Core
