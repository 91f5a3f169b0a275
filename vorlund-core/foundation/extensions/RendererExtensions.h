/*
 * Asks whether a camera's view takes in a renderer, and lays a line renderer between two world
 * points.
 */
#pragma once

#include "engine/camera/Camera.h"
#include "engine/render/LineRenderer.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

namespace KRendererExtensions {

inline bool IsVisibleFrom(const Ref<Renderer>& renderer, const Ref<Camera>& camera) {
    // Judged by the renderer's bounds, so the exact shape of what it draws plays no part.
    return camera->GetView().Sees(renderer->GetBounds());
}

}  // namespace KRendererExtensions

/// Both move the line's own object to the world's origin.
namespace KLineRendererExtension {

inline void SetTwoPointLine(const Ref<LineRenderer>& line, Vector3 start, Vector3 end) {
    line->GetTransform()->SetPosition({});
    line->SetPositions({start, end});
}

inline void SetDirectionLine(const Ref<LineRenderer>& line, Vector3 start, Vector3 direction,
                             float length) {
    // The direction isn't normalized, so the length counts in multiples of it: (0, 2, 0) with a
    // length of 3 ends 6 units above the start. Pass a unit vector to get a length in world units.
    SetTwoPointLine(line, start, start + direction * length);
}

}  // namespace KLineRendererExtension

}  // namespace QZ::Vorlund::Core
