/*
 * Drives an image that blinks between two colours in the Ending phase, and an animator that
 * follows a toggle. The blink's tween is kept in a field so that End can stop it. The toggle's
 * first state is played directly, and later changes are sent as triggers.
 */
#include "game/interface/hud/Animations.h"

namespace QZ::Game {

void ImageEndingBlinkAnimation::Describe(TypeBuilder<ImageEndingBlinkAnimation> type) {
    type.Base<SimplexGameModeBehaviour>()
        .Field("_image", &ImageEndingBlinkAnimation::_image)
        .Field("_toColor", &ImageEndingBlinkAnimation::_toColor)
        .Field("_blinkDuration", &ImageEndingBlinkAnimation::_blinkDuration);
}

void ImageEndingBlinkAnimation::OnGameModeEnding(bool) {
    // One might expect each Ending to start just a tween of its own. The one before would then
    // blink on past End, which stops only the last.
    if (_tweener) _tweener->Kill();
    const auto paint = [image = _image](Color color) { image->color = color; };
    // Starts from the colour that the image has now. After a repeated Ending, that is the one at
    // which the former tween was killed, not the image's first colour.
    _tweener = Tween::To(_image->color, _toColor, _blinkDuration, {_image, paint});
    // Each pass runs back over the last: at the default 0.5 seconds, the image reaches `_toColor`
    // after half a second and its starting colour after one.
    _tweener->SetYoyo();
}

void ImageEndingBlinkAnimation::OnGameModeEnd(bool) {
    // There is no tween if End comes without an Ending before it.
    if (_tweener) _tweener->Kill();
}

void ToggleVisual::Describe(TypeBuilder<ToggleVisual> type) {
    type.Base<Component>()
        .Field("_toggleAnimator", &ToggleVisual::_toggleAnimator)
        .Field("_toggle", &ToggleVisual::_toggle)
        .Field("_activeStateName", &ToggleVisual::_activeStateName)
        .Field("_inactiveStateName", &ToggleVisual::_inactiveStateName)
        .Field("_activeTriggerName", &ToggleVisual::_activeTriggerName)
        .Field("_inactiveTriggerName", &ToggleVisual::_inactiveTriggerName);
}

void ToggleVisual::WhenStarted() {
    _toggle->onValueChanged.AddListener({this, &ToggleVisual::OnValueChanged});
    _toggleAnimator->Play(_toggle->IsOn() ? _activeStateName : _inactiveStateName);
}

void ToggleVisual::OnValueChanged() {
    _toggleAnimator->SetTrigger(_toggle->IsOn() ? _activeTriggerName : _inactiveTriggerName);
}

}  // namespace QZ::Game
