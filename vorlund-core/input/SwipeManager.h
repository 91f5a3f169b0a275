#pragma once

#include "vorlund-core/input/TouchSimulator.h"

namespace QZ::Vorlund::Core {

enum class SwipeDirection { None, Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft };

/// Pixels and seconds.
struct SwipeAction {
    std::string ToString() const;

    SwipeDirection direction = SwipeDirection::None;
    Vector2 rawDirection, startPosition, endPosition;
    float startTime = 0, endTime = 0, duration = 0;
    bool longPress = false;
    float distance = 0, longestDistance = 0;
};

/// Tells a swipe of the first touch, in one of eight directions, from a long press.
class SwipeManager : public Component {
public:
    static void Describe(TypeBuilder<SwipeManager> type);
    /// Shared by all managers.
    static Event<SwipeAction>& onSwipe();
    static SwipeDirection GetSwipeDirection(Vector2 direction);

    void DetectSwipe();

    Event<SwipeAction> onLongPress;
    float minSwipeLength = 100;
    float longPressDuration = 0.5f;

private:
    void EachFrame() override { DetectSwipe(); }
    void ResetCurrentSwipeAction(const Touch& touch);
    void UpdateCurrentSwipeAction(const Touch& touch);

    SwipeAction currentSwipeAction;
};

}  // namespace QZ::Vorlund::Core
