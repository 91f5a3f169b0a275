#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// Positions are pixels.
struct PointerEventData {
    Vector2 position;
    /// Since the last frame; in the first frame of a drag, since the press.
    Vector2 delta;
    bool dragging = false;
    /// Set by a handler to keep the event from the handlers after it.
    bool used = false;
};

// An event goes to the components of one object: the touched one, or else its nearest ancestor
// that handles such events.

/// Whoever hears a press also hears its release, wherever that happens.
class IPointerPressHandler {
public:
    virtual ~IPointerPressHandler() = default;

    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    /// The pointer has left the object while it is held.
    virtual void OnPointerExit(PointerEventData&) {}
    /// After a release over the pressed object, unless another object has been dragged.
    virtual void OnPointerClick(PointerEventData&) {}
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData& event) = 0;
    virtual void OnEndDrag(PointerEventData&) {}
};

}  // namespace QZ::Vorlund::Engine
