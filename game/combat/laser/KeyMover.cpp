/*
 * Moves a curve's key by an endless chain of tweens, each with a random destination and duration,
 * whose completion starts the next.
 */
#include "game/combat/laser/KeyMover.h"

#include "engine/animation/Tween.h"

namespace QZ::Game {

void KeyMover::StartTween() {
    const float destination = WorldRandom().Range(_destinationRange.x, _destinationRange.y);
    const float duration = WorldRandom().Range(0.1f, 2.0f);
    Tween::To(_currentValue, destination, duration, {this, &KeyMover::MoveKey})
        ->SetEase(Ease::InOutSine)
        .OnComplete({this, &KeyMover::StartTween});
}

void KeyMover::MoveKey(float value) {
    Keyframe& key = _curve.keys.at(_index);
    // The value is stored as well, so that the next tween sets out from where this one ended.
    key = {key.time, _currentValue = value};
}

}  // namespace QZ::Game
