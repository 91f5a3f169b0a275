/*
 * Draws interface quads and gizmo lines as plain coloured vertices. Both functions fill a buffer
 * of FlatVertex and use the Flat shader, but the overlay works in screen pixels and the gizmos in
 * world space.
 */
#include "engine/render/gl/FlatPass.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

namespace QZ::Vorlund::Engine {

namespace {

struct FlatVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

void ClipTo(const Rect& area) {
    // Rounds the edges and not the size, so that areas which touch still meet. From 0.4 to 10.6
    // gives 0 to 11, a width of 11. The size is held at zero or more because glScissor rejects
    // negative ones.
    const int left = RoundToInt(area.x), bottom = RoundToInt(area.y);
    glScissor(left, bottom, std::max(RoundToInt(area.Max().x) - left, 0),
              std::max(RoundToInt(area.Max().y) - bottom, 0));
}

}  // namespace

void DrawOverlay(Resources& resources, const std::vector<OverlayQuad>& quads, Vector2Int size) {
    std::vector<FlatVertex> vertices;
    for (const OverlayQuad& quad : quads) {
        // Two triangles share the diagonal from corner 0 to corner 2, so every quad takes six
        // vertices.
        for (const int index : {0, 1, 2, 0, 2, 3}) {
            const OverlayCorner& corner = quad.corners[index];
            vertices.push_back({{corner.position, 0}, corner.uv, corner.color});
        }
    }
    // The counts of floats in position, uv and colour, which must match FlatVertex.
    VertexBuffer buffer{3, 2, 4};
    buffer.Fill(vertices);

    const Rect screen{0, 0, float(size.x), float(size.y)};
    glEnable(GL_SCISSOR_TEST);
    for (std::size_t first = 0, end = 0; first < quads.size(); first = end) {
        const auto& [corners, texture, clip] = quads[first];
        // Joins only neighbours that share texture and clip, to keep the order from back to front.
        // Textures A, A, B, A take three draws.
        while (end < quads.size() && quads[end].texture == texture && quads[end].clip == clip)
            ++end;
        // A quad may not equal even itself, as with a NaN in its clip. This still moves on by one,
        // or the loop would never end.
        end = std::max(end, first + 1);
        if (texture) resources.Bind(*texture);
        resources.Use(Shaders::Flat, texture ? Shaders::Textured : 0)
            .Set("worldToClip", glm::ortho(0.0f, screen.width, 0.0f, screen.height));
        ClipTo(clip ? clip->Intersection(screen) : screen);
        buffer.DrawTriangles(first * 6, (end - first) * 6);
    }
    // Left on, the last clip would also cut whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
}

void DrawGizmos(Resources& resources, const Gizmos& gizmos, const View& view) {
    std::vector<FlatVertex> vertices;
    for (const auto& [from, to, color] : gizmos.segments) {
        vertices.insert(vertices.end(), {{from, {}, color}, {to, {}, color}});
    }
    VertexBuffer buffer{3, 2, 4};
    buffer.Fill(vertices);
    resources.Use(Shaders::Flat).Set("worldToClip", view.worldToClip);
    buffer.DrawLines(vertices.size());
}

}  // namespace QZ::Vorlund::Engine
