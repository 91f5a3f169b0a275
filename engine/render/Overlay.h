#pragma once

#include <array>

#include "engine/render/Texture.h"

namespace QZ::Vorlund::Engine {

struct OverlayCorner {
    /// In pixels, from the screen's bottom left corner.
    Vector2 position;
    /// (0, 0) is the texture's bottom left corner, and (1, 1) its top right.
    Vector2 uv;
    Color color = Colors::White;
};

/// A textured, tinted piece of the interface.
struct OverlayQuad {
    static OverlayQuad Of(Rect area, Color color, const Ref<Texture>& texture = {},
                          Rect uv = {0, 0, 1, 1});

    /// In order round the edge, either way. Repeat a corner for a triangle.
    std::array<OverlayCorner, 4> corners;
    /// Plain white without one.
    Ref<Texture> texture;
    /// In pixels; nothing outside it is drawn.
    std::optional<Rect> clip;
};

/// What is drawn flat over the cameras' picture.
struct Overlay {
    /// Raised for each frame that is drawn. Listeners append their quads, from back to front.
    Event<std::vector<OverlayQuad>&> onDraw;
};

}  // namespace QZ::Vorlund::Engine
