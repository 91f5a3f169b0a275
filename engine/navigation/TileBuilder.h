#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

class NavigationSettings;

/// The side of one square of the navigation mesh.
inline constexpr float TileSize = 16;

/// One tile in the form that the mesh takes over; null where there is nothing to walk on.
struct TileData {
    unsigned char* bytes = nullptr;
    int size = 0;
};

/// How far beyond its edges scenery still shapes a tile.
float TileBorder(const NavigationSettings& settings);
/// Makes a tile from the scenery that is there now.
TileData BuildTile(Vector2Int tile, const NavigationSettings& settings);

}  // namespace QZ::Vorlund::Engine
