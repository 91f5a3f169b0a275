/*
 * Turns clicks into the reactions of buttons and toggles, and draws a slider's value as a width. A
 * click reaches OnTapped only if the control and the groups above it allow it.
 */
#include "engine/ui/Controls.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Placement.h"
#include "engine/ui/RectTransform.h"

namespace QZ::Vorlund::Engine {

void Control::Describe(TypeBuilder<Control> type) {
    type.Base<Component>().Field("interactable", &Control::interactable);
}

bool Control::IsInteractable() const {
    const auto allows = [](const Ref<CanvasGroup>& group) { return group->interactable; };
    // With no group above, all_of is true and the control's own flag decides.
    return interactable && std::ranges::all_of(GetComponentsInParent<CanvasGroup>(), allows);
}

void Control::OnPointerClick(PointerEventData&) {
    // Asked again here, because the control may have been locked since it was pressed.
    if (IsInteractable()) OnTapped();
}

void Button::Describe(TypeBuilder<Button> type) {
    type.Base<Control>().Field("onClick", &Button::onClick);
}

void Toggle::Describe(TypeBuilder<Toggle> type) {
    type.Base<Control>()
        .Field("isOn", &Toggle::_isOn)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("IsOn", &Toggle::IsOn)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool on) {
    // The new state is stored before the listeners run, so they see it through IsOn. Setting the
    // same state again calls nobody.
    if (std::exchange(_isOn, on) != on) onValueChanged.Invoke(on);
}

void Slider::Describe(TypeBuilder<Slider> type) {
    type.Base<Component>().Field("value", &Slider::_value).Field("fill", &Slider::_fill);
}

void Slider::SetValue(float value) {
    // NaN fails the comparison and becomes 0.
    _value = value > 0 ? std::min(value, 1.0f) : 0;
    if (!_fill) return;
    // The fill is anchored to its parent's full width, so its size is a difference from that. In a
    // parent 200 wide, 0.75 leaves 50 empty: the fill is 50 narrower and moves 25 to the left,
    // which keeps its left edge in place.
    const float empty = Placement::Of(*_fill->GetTransform()->Parent()).rect.width * (1 - _value);
    _fill->size.x = -empty;
    _fill->position.x = -empty / 2;
}

}  // namespace QZ::Vorlund::Engine
