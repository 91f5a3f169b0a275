/*
 * Follows the first touch from TouchSimulator and decides whether it was a swipe or a long press.
 * A touch that begins starts a fresh action, and each later frame measures it again before the
 * decision. Swipes go to the event that all managers share, long presses to the manager's own.
 */
#include "vorlund-core/input/SwipeManager.h"

#include "vorlund-core/variables/ValueText.h"

namespace QZ::Vorlund::Core {

std::string SwipeAction::ToString() const {
    return fmt::format("[SwipeAction: {}, From {}, To {}, Delta {}, Time {:.2f}s]",
                       ValueText(Any(direction)), ValueText(Any(startPosition)),
                       ValueText(Any(endPosition)), ValueText(Any(rawDirection)), duration);
}

void SwipeManager::Describe(TypeBuilder<SwipeManager> type) {
    type.Base<Component>()
        .Field("minSwipeLength", &SwipeManager::minSwipeLength)
        .Field("longPressDuration", &SwipeManager::longPressDuration);
}

Event<SwipeAction>& SwipeManager::onSwipe() {
    struct Swipes {
        Event<SwipeAction> event;
    };
    return Service<Swipes>().event;
}

SwipeDirection SwipeManager::GetSwipeDirection(Vector2 direction) {
    // Exactly 180 degrees is not left without a direction: straight down is the middle of the
    // down eighth, as straight up is of the up one.
    const int eighths = FloorToInt(Angle(Vector2(0, 1), direction) / 45 + 0.5f);
    // The angle has no side, so a direction to the left is counted back from a full turn. Straight
    // left is 90 degrees, 2 eighths, which becomes 6 and gives Left; the remainder turns 8 back
    // into 0 for Up. This relies on the enum running clockwise from Up.
    const int clockwise = direction.x > 0 ? eighths : (8 - eighths) % 8;
    return static_cast<SwipeDirection>(static_cast<int>(SwipeDirection::Up) + clockwise);
}

void SwipeManager::DetectSwipe() {
    const std::vector<Touch> touches = TouchSimulator::GetTouches();
    if (touches.empty() || touches.front().phase == TouchPhase::Canceled) return;
    const Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Began) return ResetCurrentSwipeAction(touch);

    UpdateCurrentSwipeAction(touch);
    SwipeAction& action = currentSwipeAction;
    // Once a long press is raised, the rest of the touch raises nothing, however far it then
    // moves.
    if (action.longPress) return;
    if (touch.phase == TouchPhase::Ended) {
        if (action.distance >= minSwipeLength) onSwipe().Raise(action);
    } else if (action.duration > longPressDuration && action.longestDistance < minSwipeLength) {
        action.direction = SwipeDirection::None;
        action.longPress = true;
        onLongPress.Raise(action);
    }
}

void SwipeManager::ResetCurrentSwipeAction(const Touch& touch) {
    // The members not named take their defaults, which clears `longPress` and `longestDistance`
    // from the touch before.
    currentSwipeAction = {.startPosition = touch.position, .startTime = Time::Now()};
}

void SwipeManager::UpdateCurrentSwipeAction(const Touch& touch) {
    SwipeAction& action = currentSwipeAction;
    action.endPosition = touch.position;
    action.endTime = Time::Now();
    action.duration = action.endTime - action.startTime;
    action.rawDirection = action.endPosition - action.startPosition;
    action.direction = GetSwipeDirection(action.rawDirection);
    action.distance = Length(action.rawDirection);
    action.longestDistance = std::max(action.longestDistance, action.distance);
}

}  // namespace QZ::Vorlund::Core
