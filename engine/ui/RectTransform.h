#pragma once

#include "engine/input/IScreenElement.h"

namespace QZ::Vorlund::Engine {

/// The part of its parent that a rectangle holds on to. An edge or `Fill` stretches with it.
enum class Anchor {
    BottomLeft,
    Bottom,
    BottomRight,
    Left,
    Center,
    Right,
    TopLeft,
    Top,
    TopRight,
    BottomEdge,
    TopEdge,
    Fill,
};

/// Lays an element out within its parent, in canvas units with y up. Its object's transform then
/// shifts, turns and scales it about the anchored point, so that clips can animate it.
class RectTransform final : public Component, public IScreenElement {
public:
    static void Describe(TypeBuilder<RectTransform> type);

    /// Within its own rectangle, from (0, 0) at the bottom left to (1, 1).
    Vector2 Pivot() const;
    Rect AreaWithin(const Rect& parent) const;
    /// In its own units.
    Vector2 Size() const;
    /// Keeps the anchor.
    void SetSize(Vector2 wanted);
    /// Moves the pivot to that pixel.
    void SetScreenPosition(Vector2 pixel);

    Rect ScreenRect() const override;
    bool IsVisible() const override;
    bool TakesTouches() const override;

    Anchor anchor = Anchor::Center;
    /// From the anchor to the pivot.
    Vector2 position;
    /// Along an axis that stretches, this adds to the parent's size: a negative one is a margin.
    Vector2 size;
};

}  // namespace QZ::Vorlund::Engine
