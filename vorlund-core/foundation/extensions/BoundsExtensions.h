/*
 * Draws random points inside or outside a box, each axis by itself, from the world's random
 * source.
 */
#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/World.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

namespace KBoundsExtension {

inline Vector3 GetRandomPointInBounds(const Bounds& box) {
    Vector3 point;
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = WorldRandom().Range(box.Min()[axis], box.Max()[axis]);
    return point;
}

/// Outside the box on every axis, and inside the given ranges where these reach beyond it.
inline Vector3 GetRandomPointOutOfBounds(const Bounds& box, float minimumX, float maximumX,
                                         float minimumY, float maximumY, float minimumZ,
                                         float maximumZ) {
    // Stretched to take in the box, so a range that ends inside it can't lead to a point within.
    // For a box from 0 to 2 and a range from -5 to 1, the limits are -5 and 2: the lower side
    // gives -5 to 0, the upper one just the face at 2.
    const Vector3 low = glm::min(box.Min(), Vector3(minimumX, minimumY, minimumZ));
    const Vector3 high = glm::max(box.Max(), Vector3(maximumX, maximumY, maximumZ));
    Vector3 point;
    for (int axis = 0; axis < 3; ++axis) {
        point[axis] = WorldRandom().Range(0, 2) == 1
                          ? WorldRandom().Range(low[axis], box.Min()[axis])
                          : WorldRandom().Range(box.Max()[axis], high[axis]);
    }
    return point;
}

}  // namespace KBoundsExtension

}  // namespace QZ::Vorlund::Core
