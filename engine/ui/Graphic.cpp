/*
 * Turns images into textured quads for the overlay. `Image` cuts its rectangle into three columns
 * and three rows, pairs each cell with the matching part of the sprite and sends it through
 * `Layer::Quad`, which moves it to the screen and adds colour and clip. The cutting is done in the
 * element's own units, before any turn or scale.
 */
#include "engine/ui/Graphic.h"

namespace QZ::Vorlund::Engine {

namespace {

/// The three slices of a sprite along one axis: where their edges are, and what they show.
struct Slices {
    Slices(float start, float length, float border, float uvBorder)
        : at{start, start + border, start + length - border, start + length},
          uv{0, uvBorder, 1 - uvBorder, 1} {}

    // Goes from left to right, because each cut reads the edge before it. Edges 0, 10, 90, 100
    // with uv 0, 0.1, 0.9, 1 cut at 50 become 0, 10, 50, 50 with uv 0, 0.1, 0.5, 0.5, so the last
    // slice is left with no width.
    void CutOffAt(float end) {
        for (int i = 1; i < 4; ++i) {
            if (at[i] <= end) continue;
            uv[i] = Lerp(uv[i - 1], uv[i], InverseLerp(at[i - 1], at[i], end));
            at[i] = end;
        }
    }

    float at[4], uv[4];
};

}  // namespace

void Graphic::Describe(TypeBuilder<Graphic> type) {
    type.Base<Component>()
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);
}

void Image::Describe(TypeBuilder<Image> type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("borderScale", &Image::borderScale)
        .Field("fillAmount", &Image::_fillAmount);
}

void Image::Draw(const Layer& layer, std::vector<OverlayQuad>& quads) const {
    const Rect area = layer.placement.rect;
    const Ref<Texture> texture = sprite ? sprite->GetTexture() : nullptr;
    const float pixels = sprite ? sprite->Border() : 0;
    const Vector2 uvBorder = sprite ? pixels / Vector2(sprite->Size()) : Vector2();
    // At most half of either side, so that opposite borders meet but never overlap: 20 units in a
    // rectangle 30 high become 15.
    const float border = std::min({pixels * borderScale, area.width / 2, area.height / 2});

    Slices columns(area.x, area.width, border, uvBorder.x);
    const Slices rows(area.y, area.height, border, uvBorder.y);
    columns.CutOffAt(area.x + area.width * FillAmount());
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const float* xs, const float* ys) {
                return Rect{xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]};
            };
            const Rect piece = cell(columns.at, rows.at);
            // Without a sprite the border is 0 and only the middle cell gets past this, which
            // makes a single quad.
            if (piece.width <= 0 || piece.height <= 0) continue;
            quads.push_back(layer.Quad(piece, texture, cell(columns.uv, rows.uv)));
        }
    }
}

void RawImage::Describe(TypeBuilder<RawImage> type) {
    type.Base<Graphic>().Field("texture", &RawImage::texture);
}

void RawImage::Draw(const Layer& layer, std::vector<OverlayQuad>& quads) const {
    quads.push_back(layer.Quad(layer.placement.rect, texture, {0, 0, 1, 1}));
}

}  // namespace QZ::Vorlund::Engine
