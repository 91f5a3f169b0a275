#pragma once

#include "engine/render/Gizmos.h"
#include "engine/render/Overlay.h"
#include "engine/render/View.h"
#include "engine/render/gl/Resources.h"

namespace QZ::Vorlund::Engine {

// What is drawn over a finished view, without light or depth.

void DrawOverlay(Resources& resources, const std::vector<OverlayQuad>& quads, Vector2Int size);
void DrawGizmos(Resources& resources, const Gizmos& gizmos, const View& view);

}  // namespace QZ::Vorlund::Engine
