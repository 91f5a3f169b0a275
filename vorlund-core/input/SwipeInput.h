#pragma once

#include "engine/render/Gizmos.h"
#include "vorlund-core/variables/CustomVariableKey.h"

namespace QZ::Vorlund::Core {

/// Records the course of each touch. Its owner calls `UpdateSwipe` once a frame.
class SwipeInput : public Component, public IDrawsGizmos {
public:
    struct Data {
        Vector2 Origin, End;
        std::vector<Vector2> Points;
        Vector2 OriginToEndDirection;
        float OriginToEndDistance = 0;
        /// The number of points times their least spacing.
        float SwipeApproxDistance = 0;
        float SwipeDuration = 0;
    };

    static void Describe(TypeBuilder<SwipeInput> type);

    const Data& Current() const { return _current; }
    bool IsTouching() const;
    void UpdateSwipe();
    void DrawGizmos(Gizmos& gizmos) override;

    Event<> onTouchDown;
    Event<Data> onSwipeEnd;

private:
    float PointSpacing() const;
    void OnTouchDown();
    void OnTouchUp();

    float _perPointDistance = 0.1f;
    float _referencePixels = 300;
    float _swipeElapsed = 0;
    Vector2 _lastInputPosition;
    bool _wasTouching = false;
    Data _current;
    std::optional<Data> _pastSwipe;
    std::vector<Vector2> _points;
};

class SwipeInputCVK : public CustomVariableKey<Ref<SwipeInput>> {};

/// Tells the first frame of a real finger's touch. Its owner calls `Update` once a frame.
class TouchDownInput {
public:
    bool IsTouchdown() const { return isTouchDown; }
    void Update();

    Event<> onTouchDown;

private:
    bool wasTouching = false;
    bool isTouchDown = false;
};

}  // namespace QZ::Vorlund::Core
