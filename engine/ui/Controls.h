#pragma once

#include "engine/ui/PointerEvents.h"

namespace QZ::Vorlund::Engine {

class RectTransform;

/// Something to tap. It is drawn darker, with its children, while it is pressed.
class Control : public Component, public IPointerPressHandler {
public:
    static void Describe(TypeBuilder<Control> type);

    /// False also when a canvas group above it says so.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData&) override { _pressed = IsInteractable(); }
    void OnPointerUp(PointerEventData&) override { _pressed = false; }
    void OnPointerExit(PointerEventData&) override { _pressed = false; }
    void OnPointerClick(PointerEventData&) override;

    bool interactable = true;

private:
    virtual void OnTapped() = 0;
    void WhenDisabled() override { _pressed = false; }

    bool _pressed = false;
};

class Button final : public Control {
public:
    static void Describe(TypeBuilder<Button> type);

    EngineEvent<> onClick;

private:
    void OnTapped() override { onClick.Invoke(); }
};

class Toggle final : public Control {
public:
    static void Describe(TypeBuilder<Toggle> type);

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);

    EngineEvent<bool> onValueChanged;

private:
    void OnTapped() override { SetIsOn(!_isOn); }

    bool _isOn = false;
};

/// A bar that shows a value from 0 to 1, as the width of a rectangle that is anchored to fill.
class Slider final : public Component {
public:
    static void Describe(TypeBuilder<Slider> type);

    float Value() const { return _value; }
    /// Clamps.
    void SetValue(float value);

private:
    void EachLateFrame() override { SetValue(_value); }

    float _value = 1;
    Ref<RectTransform> _fill;
};

}  // namespace QZ::Vorlund::Engine
