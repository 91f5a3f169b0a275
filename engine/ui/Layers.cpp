/*
 * Flattens the canvases into one list of layers, back to front, which serves both drawing and
 * touch tests. `Collect` walks down from a canvas and hands each child a copy of the layer, so
 * placement, tint, clip and touch blocking build up on the way down and never leak to a sibling.
 * `LayerPainter` gathers the list afresh for each draw and lets every graphic add its quads.
 */
#include "engine/ui/Layers.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace QZ::Vorlund::Engine {

namespace {

constexpr Color PressedTint{0.72f, 0.72f, 0.78f, 1};

/// `layer` comes as the parent left it.
void Collect(const Transform& element, Layer layer, std::vector<Layer>& layers) {
    layer.placement = Placement::Of(element, layer.placement);
    if (const auto group = element.GetComponent<CanvasGroup>()) {
        // Groups multiply: 0.5 inside 0.5 shows at 0.25. In the same way, an inner group cannot
        // turn touches back on once an outer one has turned them off.
        layer.tint.a *= Clamp01(group->alpha);
        layer.blocksRaycasts &= group->blocksRaycasts;
    }
    if (const auto control = element.GetComponent<Control>(); control && control->IsPressed()) {
        layer.tint = layer.tint * PressedTint;
    }
    if (element.GetComponent<ScrollView>()) {
        const Rect window = layer.placement.ScreenRect();
        // A window inside another shows only where both do. The clip is an upright box in pixels,
        // even when the window is turned.
        layer.clip = window.Intersection(layer.clip.value_or(window));
    }
    for (const Ref<Graphic>& graphic : element.GetComponents<Graphic>()) {
        if (graphic->Enabled()) layers.emplace_back(layer).graphic = graphic;
    }
    for (const Transform* child = element.FirstChild(); child; child = child->NextSibling()) {
        // A nested canvas starts a walk of its own in `Layer::All`, with its own order and scale,
        // so going into it here would list its graphics twice.
        if (child->GetGameObject()->ActiveSelf() && !child->GetComponent<Canvas>()) {
            Collect(*child, layer, layers);
        }
    }
}

}  // namespace

std::vector<Layer> Layer::All() {
    std::vector<Canvas*> canvases = Roster<Canvas>::All();
    // Stable, so canvases of equal order keep their places in the roster.
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    std::vector<Layer> layers;
    for (const Canvas* canvas : canvases) {
        Collect(*canvas->GetTransform(), {.canvasScale = canvas->Scale()}, layers);
    }
    return layers;
}

bool Layer::TakesTouchAt(Vector2 pixel) const {
    // The clip is in pixels but the rectangle is in the element's units, hence the two forms of
    // the point.
    return blocksRaycasts && graphic->raycastTarget && (!clip || clip->Contains(pixel)) &&
           placement.rect.Contains(placement.ToLocal(pixel));
}

OverlayQuad Layer::Quad(Rect area, const Ref<Texture>& texture, Rect uv) const {
    OverlayQuad quad = OverlayQuad::Of(area, graphic->color * tint, texture, uv);
    for (OverlayCorner& corner : quad.corners)
        corner.position = placement.ToScreen(corner.position);
    quad.clip = clip;
    return quad;
}

LayerPainter::LayerPainter() {
    Service<Overlay>().onDraw.Add(this, &LayerPainter::Draw);
}

void LayerPainter::Draw(std::vector<OverlayQuad>& quads) {
    for (const Layer& layer : Layer::All()) {
        if (layer.tint.a * layer.graphic->color.a <= CanvasGroup::FadedOut) continue;
        Guarded(layer.graphic.Get(), [&] { layer.graphic->Draw(layer, quads); });
    }
}

}  // namespace QZ::Vorlund::Engine
