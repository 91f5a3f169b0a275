/*
 * Builds a quad from two rectangles, walking the corners from bottom left through bottom right, so
 * that positions and texture coordinates stay paired.
 */
#include "engine/render/Overlay.h"

namespace QZ::Vorlund::Engine {

OverlayQuad OverlayQuad::Of(Rect area, Color color, const Ref<Texture>& texture, Rect uv) {
    const auto corner = [&](Vector2 at) {
        return OverlayCorner{area.Min() + area.Size() * at, uv.Min() + uv.Size() * at, color};
    };
    return {{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, texture};
}

}  // namespace QZ::Vorlund::Engine
