/*
 * Answers path searches on a Detour mesh whose tiles are built on demand. FindWay builds the
 * missing tiles around both ends, settles the ends on the mesh, and then searches. Changed scenery
 * removes the tiles it touches, and a later search builds them again. `_tiles` and the Detour mesh
 * have to change together, because a tile that is listed is not built a second time.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/content/ContentLibrary.h"
#include "engine/navigation/NavigationSettings.h"
#include "engine/navigation/TileBuilder.h"
#include "engine/physics/PhysicsWorld.h"

namespace QZ::Vorlund::Engine {

namespace {

constexpr int MostTiles = 1024, MostPolygonsPerTile = 4096, MostSteps = 512, MostNodes = 4096;
/// A farther goal is approached in stages, which bounds the tiles that one search can need.
constexpr float LongestStage = 150;
constexpr float WidestDetour = 100;

// Rounds down rather than towards zero, so that x = -1 lies in tile -1 and not in tile 0.
Vector2Int TileAt(Vector3 point) {
    return {FloorToInt(point.x / TileSize), FloorToInt(point.z / TileSize)};
}

}  // namespace

struct NavMesh::Mesh {
    /// Moves the point onto the mesh, and returns its polygon; 0 when there is none near.
    dtPolyRef Settle(Vector3& point) const {
        // The wide box is searched only when the narrow one holds nothing. These are half sizes: a
        // reach of 2 spans 4 along each axis.
        for (const float reach : {2.0f, 12.0f}) {
            // The search starts from a copy, because `point` also receives the result.
            const Vector3 sought = point, extents(reach);
            dtPolyRef polygon = 0;
            query.findNearestPoly(&sought.x, &extents.x, &filter, &polygon, &point.x);
            if (polygon) return polygon;
        }
        return 0;
    }

    dtNavMesh tiles;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavMesh::NavMesh()
    : _settings(Service<ContentLibrary>().Find<NavigationSettings>("@settings/Navigation")),
      _mesh(std::make_unique<Mesh>()) {
    // Content without this asset gets the default values.
    if (!_settings) _settings = CreateAsset<NavigationSettings>("Navigation");
    const dtNavMeshParams layout{{0, 0, 0}, TileSize, TileSize, MostTiles, MostPolygonsPerTile};
    _mesh->tiles.init(&layout);
    _mesh->query.init(&_mesh->tiles, MostNodes);
    Service<PhysicsWorld>().onSceneryChanged.Add(this, &NavMesh::DropTiles);
}

// Defined here, where `Mesh` is complete, because the unique pointer has to delete it.
NavMesh::~NavMesh() = default;

std::vector<Vector3> NavMesh::FindWay(Vector3 from, Vector3 to) {
    // Stops NaN and infinite input, and coordinates whose squares overflow, before they reach the
    // tile arithmetic.
    if (!std::isfinite(SqrLength(from) + SqrLength(to))) return {};
    if (Distance(from, to) > LongestStage) to = MoveTowards(from, to, LongestStage);
    Bounds area = Bounds::Between(glm::min(from, to), glm::max(from, to));
    // With both limits the box is at most 150 + 2 * 100 = 350 long, which touches no more than 23
    // tiles in a row.
    area.extents += Clamp(_settings->maxDetour, 0, WidestDetour);
    BuildTiles(area);

    const dtPolyRef start = _mesh->Settle(from), end = _mesh->Settle(to);
    if (!start || !end) return {};
    dtPolyRef steps[MostSteps];
    int stepCount = 0, cornerCount = 0;
    // When the end cannot be reached, Detour gives the way to the polygon it got closest to, so
    // the path may stop short of `to`.
    _mesh->query.findPath(start, end, &from.x, &to.x, &_mesh->filter, steps, &stepCount, MostSteps);
    // Room for a corner at each crossing between polygons, and for both ends. The unused rest is
    // cut off below.
    std::vector<Vector3> corners(stepCount + 2);
    _mesh->query.findStraightPath(&from.x, &to.x, steps, stepCount, &corners.front().x, nullptr,
                                  nullptr, &cornerCount, static_cast<int>(corners.size()));
    corners.resize(cornerCount);
    return corners;
}

void NavMesh::BuildTiles(const Bounds& area) {
    Service<PhysicsWorld>().Refresh();
    // `_tiles` also counts the empty tiles, so it reaches this limit no later than the mesh itself
    // does.
    if (_tiles.size() > MostTiles / 2) DropTilesWithin({{}, Vector3(INFINITY)});
    // Both outer tiles are included: from x = 10 to x = 40 are tiles 0 to 2, a size of 3.
    const Vector2Int first = TileAt(area.Min()), size = TileAt(area.Max()) - first + 1;
    for (int index = 0; index < size.x * size.y; ++index) {
        const Vector2Int tile = first + Vector2Int(index % size.x, index / size.x);
        // Listed before it is built, so that a tile that comes out empty or is refused is not
        // tried again until it is dropped.
        if (!_tiles.emplace(tile.x, tile.y).second) continue;
        const TileData data = BuildTile(tile, *_settings);
        if (!data.bytes) continue;
        // The flag makes the mesh the owner of the bytes, which it frees along with the tile.
        const dtStatus added =
            _mesh->tiles.addTile(data.bytes, data.size, DT_TILE_FREE_DATA, 0, {});
        // A refused tile leaves the bytes with the caller.
        if (dtStatusFailed(added)) dtFree(data.bytes);
    }
}

void NavMesh::DropTiles(const Bounds& changed) {
    // Scenery just outside a tile shapes it too, so the area grows by the border. An agent radius
    // of 0.5 makes that 1.25.
    if (_settings) DropTilesWithin({changed.center, changed.extents + TileBorder(*_settings)});
}

void NavMesh::DropTilesWithin(const Bounds& area) {
    const Vector2Int first = TileAt(area.Min()), last = TileAt(area.Max());
    std::erase_if(_tiles, [&](const std::pair<int, int>& tile) {
        const auto [x, z] = tile;
        if (x < first.x || x > last.x || z < first.y || z > last.y) return false;
        // An empty tile has no reference in the mesh. Detour then gets 0, and removes nothing.
        _mesh->tiles.removeTile(_mesh->tiles.getTileRefAt(x, z, 0), nullptr, nullptr);
        return true;
    });
}

}  // namespace QZ::Vorlund::Engine
