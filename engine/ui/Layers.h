#pragma once

#include "engine/render/Overlay.h"
#include "engine/ui/Placement.h"

namespace QZ::Vorlund::Engine {

class Graphic;

/// One graphic in its place, with what the objects above it do to it.
struct Layer {
    /// Every graphic that is switched on, of every canvas, from back to front.
    static std::vector<Layer> All();

    bool TakesTouchAt(Vector2 pixel) const;
    /// `area` is in the element's own units.
    OverlayQuad Quad(Rect area, const Ref<Texture>& texture, Rect uv) const;

    Ref<Graphic> graphic;
    Placement placement;
    /// Pixels to a unit of its canvas.
    float canvasScale = 1;
    Color tint = Colors::White;
    std::optional<Rect> clip;
    bool blocksRaycasts = true;
};

/// The service that draws the layers on the overlay.
class LayerPainter : public Tracked {
public:
    LayerPainter();

private:
    void Draw(std::vector<OverlayQuad>& quads);
};

}  // namespace QZ::Vorlund::Engine
