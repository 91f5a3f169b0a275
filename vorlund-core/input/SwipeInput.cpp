/*
 * Turns the primary pointer's positions into a recorded swipe with a path, a length and a
 * duration. UpdateSwipe compares each call with the one before: a new touch clears the path, a
 * held one extends it, and a lifted one builds the summary, raises it and keeps it for DrawGizmos.
 * TouchDownInput finds only the start of a touch.
 */
#include "vorlund-core/input/SwipeInput.h"

#include "vorlund-core/input/PrimaryPointer.h"

namespace QZ::Vorlund::Core {

void SwipeInput::Describe(TypeBuilder<SwipeInput> type) {
    type.Base<Component>()
        .Field("_perPointDistance", &SwipeInput::_perPointDistance)
        .Field("_referencePixels", &SwipeInput::_referencePixels);
}

bool SwipeInput::IsTouching() const {
    return PrimaryPointer::Position().has_value();
}

void SwipeInput::UpdateSwipe() {
    const std::optional<Vector2> position = PrimaryPointer::Position();
    const bool wasTouching = std::exchange(_wasTouching, position.has_value());
    if (position) {
        // Stored before OnTouchDown, which takes it as the origin. OnTouchUp needs it too, because
        // there is no position left once the pointer is lifted.
        _lastInputPosition = *position;
        if (!wasTouching) OnTouchDown();
        if (_points.empty() || Distance(_points.back(), *position) > PointSpacing()) {
            _points.push_back(*position);
        }
        _swipeElapsed += Time::DeltaTime();
    } else if (wasTouching) {
        OnTouchUp();
    }
}

void SwipeInput::DrawGizmos(Gizmos& gizmos) {
    if (!_pastSwipe) return;
    const std::vector<Vector2>& points = _pastSwipe->Points;
    for (std::size_t i = 1; i < points.size(); ++i) {
        gizmos.Line({points[i - 1], 0}, {points[i], 0}, Colors::White);
    }
    gizmos.Sphere({_pastSwipe->Origin, 0}, 3, Colors::White);
}

float SwipeInput::PointSpacing() const {
    return _perPointDistance * PrimaryPointer::ScaleTo(_referencePixels);
}

void SwipeInput::OnTouchDown() {
    onTouchDown.Raise();
    _points.clear();
    // Only the origin is renewed here; the other fields of `_current` hold the previous swipe
    // until OnTouchUp replaces them.
    _current.Origin = _lastInputPosition;
    _swipeElapsed = 0;
}

void SwipeInput::OnTouchUp() {
    const Vector2 moved = _lastInputPosition - _current.Origin;
    _current = {.Origin = _current.Origin,
                .End = _lastInputPosition,
                .Points = _points,
                .OriginToEndDirection = Normalized(moved),
                .OriginToEndDistance = Length(moved),
                .SwipeApproxDistance = _points.size() * PointSpacing(),
                .SwipeDuration = _swipeElapsed};
    onSwipeEnd.Raise(_current);
    _pastSwipe = _current;
}

void TouchDownInput::Update() {
    const bool touching = !Service<Input>().Touches().empty();
    // The exchange must stay the left operand. On the right, a frame without touches would skip
    // it, `wasTouching` would stay true, and the next touch would go unnoticed.
    isTouchDown = !std::exchange(wasTouching, touching) && touching;
    if (isTouchDown) onTouchDown.Raise();
}

}  // namespace QZ::Vorlund::Core
