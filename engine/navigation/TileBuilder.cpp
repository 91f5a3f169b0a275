/*
 * Turns the scenery around one tile into the bytes of a Detour tile. BuildTile collects the
 * shapes, AddShape fills them into a height field, the Recast steps make polygons of it, and Pack
 * turns those into tile data. The field is wider than the tile by a border, so that scenery just
 * outside still counts at the edges. The Recast steps depend on their order, since each one works
 * on what the earlier ones left.
 */
#include "engine/navigation/TileBuilder.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/navigation/NavigationSettings.h"
#include "engine/physics/PhysicsWorld.h"

namespace QZ::Vorlund::Engine {

namespace {

constexpr float CellSize = 0.25f;
constexpr float CellHeight = 0.1f;
/// Scenery counts from this far below the origin to as far above it.
constexpr float Altitude = 400;

int RadiusInCells(const NavigationSettings& settings) {
    // A radius of 0.5 is 0.5 / 0.25 = 2 cells. The upper limit also bounds the border, and with it
    // the size of the field.
    return std::clamp(RoundToInt(settings.agentRadius / CellSize), 0, 32);
}

int BorderInCells(const NavigationSettings& settings) {
    return RadiusInCells(settings) + 3;
}

/// Fills the columns that a shape stands in from its underside to its top, so that no floor is
/// found inside it. They are probed with a ball, which no thin wall escapes.
void AddShape(rcContext& context, rcHeightfield& field, const Shape& shape, float maxSlope,
              int climb) {
    // Slightly more than half the diagonal of a cell, about 0.707 of its side, so the ball covers
    // the cell up to its corners.
    constexpr float ball = CellSize * 0.71f;
    const Bounds bounds = shape.GetBounds();
    const Vector3 origin(field.bmin[0], field.bmin[1], field.bmin[2]);
    // The margin lets both casts start with the ball clear of the shape.
    const Vector3 low = bounds.Min() - ball - 0.1f, high = bounds.Max() + ball + 0.1f;
    const Vector3 cells(field.width, 0, field.height);
    const glm::ivec3 first = glm::clamp((low - origin) / CellSize, Vector3(0), cells);
    // One past the last cell: 7.4 cells become 8.4, so `end` is 8 and cell 7 is still probed. The
    // clamp cuts off what lies outside the field.
    const glm::ivec3 end = glm::clamp((high - origin) / CellSize + 1.0f, Vector3(0), cells);
    const auto level = [&](float y) {
        // Steps above the field's floor at -400: a height of 0 is step 4000, and the full 800 are
        // 8000 steps, which fits Recast's limit for spans.
        return std::clamp(RoundToInt((y - origin.y) / CellHeight), 0, RC_SPAN_MAX_HEIGHT - 1);
    };
    // A normal's y is the cosine of the slope, so at 45 degrees ground is walkable from about
    // 0.707 up.
    const float steepest = std::cos(maxSlope * Deg2Rad);

    for (int z = first.z; z < end.z; ++z) {
        for (int x = first.x; x < end.x; ++x) {
            const Vector3 at = origin + Vector3(x + 0.5f, 0, z + 0.5f) * CellSize;
            const auto top = shape.Cast({{at.x, high.y, at.z}, Axis::Down}, ball, INFINITY);
            if (!top) continue;
            const auto bottom = shape.Cast({{at.x, low.y, at.z}, Axis::Up}, ball, INFINITY);
            // The cast measures to the ball's centre, so its radius is taken off to reach the
            // surface. The result is at least 1, which leaves a step beneath it for the span.
            const int to = std::max(level(high.y - top->distance - ball), 1);
            const int from = bottom ? level(low.y + bottom->distance + ball) : to;
            // A span is at least one step thick: a flat sheet with both sides at 4000 fills 3999
            // to 4000.
            rcAddSpan(&context, field, x, z, std::min(from, to - 1), to,
                      top->normal.y >= steepest ? RC_WALKABLE_AREA : RC_NULL_AREA, climb);
        }
    }
}

TileData Pack(Vector2Int tile, rcPolyMesh& mesh, const NavigationSettings& settings) {
    // A polygon without flags would pass no filter.
    std::fill_n(mesh.flags, mesh.npolys, 1);
    dtNavMeshCreateParams parts{.verts = mesh.verts,
                                .vertCount = mesh.nverts,
                                .polys = mesh.polys,
                                .polyFlags = mesh.flags,
                                .polyAreas = mesh.areas,
                                .polyCount = mesh.npolys,
                                .nvp = mesh.nvp,
                                .tileX = tile.x,
                                .tileY = tile.y,
                                .walkableClimb = settings.maxClimb,
                                .cs = CellSize,
                                .ch = CellHeight};
    // The contours have already taken the border off, so these are the bounds of the tile itself.
    rcVcopy(parts.bmin, mesh.bmin);
    rcVcopy(parts.bmax, mesh.bmax);
    TileData data;
    // Detour refuses a mesh without polygons and leaves `data` untouched, so such a tile comes
    // back as null.
    dtCreateNavMeshData(&parts, &data.bytes, &data.size);
    return data;
}

}  // namespace

float TileBorder(const NavigationSettings& settings) {
    return BorderInCells(settings) * CellSize;
}

TileData BuildTile(Vector2Int tile, const NavigationSettings& settings) {
    // With a border of 1.25, tile 2 starts at 2 * 16 - 1.25 = 30.75, and its side is 16 + 2.5 =
    // 18.5.
    const Vector2 corner = Vector2(tile) * TileSize - TileBorder(settings);
    const float side = TileSize + 2 * TileBorder(settings);
    const Vector3 low(corner.x, -Altitude, corner.y),
        high = low + Vector3(side, 2 * Altitude, side);
    const std::vector<Shape> scenery =
        Service<PhysicsWorld>().SceneryWithin(Bounds::Between(low, high), settings.layers);
    if (scenery.empty()) return {};

    // Recast counts in whole cells and steps: a side of 18.5 is 74 cells, and a climb of 0.3 is 3
    // steps.
    const int cells = RoundToInt(side / CellSize),
              climb = RoundToInt(settings.maxClimb / CellHeight);
    // Recast needs at least 3 steps of headroom. A height of 2 gives 20.
    const int height = std::max(RoundToInt(settings.agentHeight / CellHeight), 3);
    rcContext context(false);
    rcHeightfield solid;
    rcCreateHeightfield(&context, solid, cells, cells, &low.x, &high.x, CellSize, CellHeight);
    for (const Shape& shape : scenery) AddShape(context, solid, shape, settings.maxSlope, climb);
    // Has to run before the headroom filter. It makes a low obstacle walkable when the floor under
    // it is, and the next filter clears that floor for want of headroom.
    rcFilterLowHangingWalkableObstacles(&context, climb, solid);
    rcFilterWalkableLowHeightSpans(&context, height, solid);

    // The first two are in cells, so an edge is at most 24 * 0.25 = 6 long. Detour takes no more
    // than 6 corners to a polygon.
    constexpr int smallestIsland = 8, longestEdge = 24, corners = 6;
    constexpr float outlineError = 1.1f;
    rcCompactHeightfield open;
    rcContourSet outlines;
    rcPolyMesh mesh;
    // The first step that fails skips the rest, which would read its result. Erosion keeps
    // walkable ground an agent's radius away from walls and ledges.
    const bool built =
        rcBuildCompactHeightfield(&context, height, climb, solid, open) &&
        rcErodeWalkableArea(&context, RadiusInCells(settings), open) &&
        rcBuildLayerRegions(&context, open, BorderInCells(settings), smallestIsland) &&
        rcBuildContours(&context, open, outlineError, longestEdge, outlines) &&
        rcBuildPolyMesh(&context, outlines, corners, mesh);
    if (!built)
        Log::Error(fmt::format("No navigation mesh could be made at x {}, z {}", low.x, low.z));
    return built ? Pack(tile, mesh, settings) : TileData{};
}

}  // namespace QZ::Vorlund::Engine
