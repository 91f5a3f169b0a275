#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// Where an element of the interface is: a rectangle in its own units, with its pivot at the
/// origin, and the way from those units to the screen's pixels.
struct Placement {
    /// An object without a `RectTransform` has its parent's rectangle.
    static Placement Of(const Transform& element);
    /// The same, for a walk that knows the parent's placement already.
    static Placement Of(const Transform& element, const Placement& parent);

    Vector2 ToScreen(Vector2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    /// Not a number for an element that is scaled to nothing.
    Vector2 ToLocal(Vector2 pixel) const;
    /// The upright box around it.
    Rect ScreenRect() const;

    Rect rect;
    Vector2 origin, xAxis{1, 0}, yAxis{0, 1};
};

}  // namespace QZ::Vorlund::Engine
