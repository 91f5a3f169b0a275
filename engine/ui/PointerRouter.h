#pragma once

#include "engine/ui/PointerEvents.h"

namespace QZ::Vorlund::Engine {

/// The service that turns the pointer's presses and moves into events of the interface.
class PointerRouter : public Tracked {
public:
    /// How many pixels a held pointer must move for a drag to begin.
    static constexpr float DragThreshold = 10;

    PointerRouter();

    /// The frontmost object that takes a touch there, if any.
    static Ref<GameObject> ObjectAt(Vector2 pixel);

private:
    void Route();
    void Press();
    void Move(Vector2 position);
    void Release();
    bool IsOverPressed() const;
    template <class Handler>
    void Send(Ref<GameObject> target, void (Handler::*handle)(PointerEventData&));

    PointerEventData _event;
    Vector2 _pressPosition;
    Ref<GameObject> _pressed, _dragged;
    bool _inside = false;
};

}  // namespace QZ::Vorlund::Engine
