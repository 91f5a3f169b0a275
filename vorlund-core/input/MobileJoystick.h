#pragma once

#include "engine/ui/Canvas.h"
#include "vorlund-core/input/InputGenerator.h"
#include "vorlund-core/variables/CustomVariableKey.h"

namespace QZ::Vorlund::Core {

/// Lengths and places are pixels.
struct JoystickData {
    bool operator==(const JoystickData&) const = default;

    float rawMagnitude = 0;
    Vector2 rawVector, normalizedVector;
    float normalizedMagnitude = 0;
    /// From 0 to the output scale, while the vector always has that full length.
    float outputMagnitude = 0;
    Vector2 outputVector;
    Vector2 stickLocation, anchorLocation;
};

using JoystickEvent = EngineEvent<JoystickData>;

/// A stick that appears where the screen is pressed, and springs back when it is let go.
class MobileJoystick : public DirectionalInput {
public:
    enum class State { Tracking, Deadzoning, Idle };

    static void Describe(TypeBuilder<MobileJoystick> type);

    bool HasInput() const override { return isTrackingPointer; }
    float OutputMagnitude() const override { return _data.outputMagnitude; }
    Vector2 OutputVector() const override { return _data.outputVector; }
    float NormalizedOutputMagnitude() const override { return _data.normalizedMagnitude; }
    Vector2 NormalizedOutputVector() const override { return _data.normalizedVector; }
    float RawMagnitude() const { return _data.rawMagnitude; }
    Vector2 RawVector() const { return _data.rawVector; }
    Vector2 AnchorPointDelta() const { return anchorPointDelta; }

    const Ref<Canvas>& UsedCanvas() const { return usedCanvas; }
    void SetUsedCanvas(const Ref<Canvas>& canvas) { usedCanvas = canvas; }
    float OutputScale() const { return outputScale; }
    void SetOutputScale(float scale) { outputScale = scale; }

    EngineEvent<> OnStartTracking, OnStoppedTracking, OnActivateJoystick, OnDeactivateJoystick;
    /// Each frame, until the stick has come to rest.
    JoystickEvent WhilePointerTracked;

private:
    void EachFrame() override;
    void OnTrackingStart(Vector2 pointer);
    void WhileTrackingPointer();
    void CalculateMagnitude();
    float Pixels(float canvasUnits) const;

    State currentState = State::Idle;
    bool isTrackingPointer = false;
    Ref<Canvas> usedCanvas;
    /// These three are in canvas units.
    float maxLimit = 40, deadzoneLimit = 2, deadzoningSpeed = 500;
    bool useDeadzoning = true;
    /// The anchor follows a pointer that is beyond the stick's reach.
    bool useContinuousMovement = true;
    float continuousMovementSpeed = 10;
    float outputScale = 1;

    JoystickData _data;
    Vector2 anchorPoint, stickPoint, anchorToStickVector, anchorPointDelta;
};

class MobileJoystickCVK : public CustomVariableKey<Ref<MobileJoystick>> {};

}  // namespace QZ::Vorlund::Core
