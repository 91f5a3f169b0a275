#pragma once

#include <span>

#include "engine/physics/Hits.h"

namespace QZ::Vorlund::Engine {

/// Casts see every collider that is switched on, triggers too, where its transform is now. They
/// pass through a collider in which they start. A direction need not be normalised.
namespace Physics {

Vector3 Gravity();

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = AllLayers);
/// The hit's distance is how far the sphere travelled.
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                     LayerMask layers = AllLayers);
/// Fills `hits` nearest first, as far as it has room, and returns how many it wrote.
int RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance,
               LayerMask layers = AllLayers);

}  // namespace Physics

}  // namespace QZ::Vorlund::Engine
