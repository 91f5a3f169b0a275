#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

/// Lets one key of a curve wander at random for as long as it lives. The curve must outlive it.
class KeyMover : public Tracked {
public:
    KeyMover(int index, AnimationCurve& curve) : _index(index), _curve(curve) { StartTween(); }

private:
    void StartTween();
    void MoveKey(float value);

    const Vector2 _destinationRange{-0.4f, 0.4f};
    float _currentValue = 0;
    int _index;
    AnimationCurve& _curve;
};

}  // namespace QZ::Game
