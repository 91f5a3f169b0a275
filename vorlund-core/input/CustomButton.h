#pragma once

#include "engine/ui/ScrollView.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// An element that knows whether it is being pressed.
class TouchablePlace : public Component, public IPointerPressHandler {
public:
    bool IsBeingTouched() const { return isBeingTouched; }
    void OnPointerDown(PointerEventData&) override { isBeingTouched = true; }
    void OnPointerUp(PointerEventData&) override { isBeingTouched = false; }

private:
    // Only a press and a release might be expected to change the flag; but an element switched
    // off is sent no release, and would be reported touched from then on, so it lets go here.
    void WhenDisabled() override { isBeingTouched = false; }

    bool isBeingTouched = false;
};

/// A button with a long press, which passes drags on to its scroll view, if it has one.
class CustomButton : public Component, public IPointerPressHandler, public IDragHandler {
public:
    static void Describe(TypeBuilder<CustomButton> type);

    /// Looks for the scroll view above it, unless that is set.
    void Setup();

    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerExit(PointerEventData&) override { CancelLongPress(); }
    void OnPointerClick(PointerEventData& event) override { event.used |= longPressDetected; }
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

    Ref<ScrollView> Scroll;
    EngineEvent<> onPress, onLongPress;

private:
    void WhenStarted() override { Setup(); }
    /// One might expect a long press asked for to come whatever happens meanwhile; but a button
    /// that has been switched off, hidden with its panel, does not act.
    void WhenDisabled() override { CancelLongPress(); }
    void OnLongPress();
    void CancelLongPress() { CancelInvoke({this, &CustomButton::OnLongPress}); }

    float holdTime = 0.45f;
    float detectGesturePixelThreshold = 15;
    bool longPressDetected = false;
    float cumulativeYDelta = 0;
};

}  // namespace QZ::Vorlund::Core
