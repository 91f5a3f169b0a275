#pragma once

#include <set>

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

class NavigationSettings;

/// The service that knows where one can walk. The mesh is made from the scenery tile by tile, as
/// searches need it, and a tile is dropped when its scenery changes.
class NavMesh : public Tracked {
public:
    NavMesh();
    ~NavMesh();

    /// The corners of the shortest way, which ends as near to `to` as one can get. Empty when
    /// either end is far from all ground.
    std::vector<Vector3> FindWay(Vector3 from, Vector3 to);

private:
    struct Mesh;

    void BuildTiles(const Bounds& area);
    void DropTiles(const Bounds& changed);
    void DropTilesWithin(const Bounds& area);

    Ref<NavigationSettings> _settings;
    std::unique_ptr<Mesh> _mesh;
    /// Those that came out empty too.
    std::set<std::pair<int, int>> _tiles;
};

}  // namespace QZ::Vorlund::Engine
