/*
 * Derives a camera's axes, its world-to-clip matrix and six bounding planes, against which Sees
 * tests boxes.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace QZ::Vorlund::Engine {

View::View(Vector3 position, Quaternion rotation, const Matrix4x4& projection)
    : position(position),
      right(rotation * Axis::Right),
      up(rotation * Axis::Up),
      forward(rotation * Axis::Forward),
      worldToClip(projection * glm::translate(glm::mat4_cast(Inverse(rotation)), -position)) {
    // A point is inside when each clip coordinate lies between -w and w. Transposing makes the
    // rows easy to reach, and the last row plus or minus another gives one plane for each limit.
    const Matrix4x4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[axis * 2] = rows[3] + rows[axis];
        _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool View::Sees(const Bounds& bounds) const {
    return std::ranges::all_of(_planes, [&](Vector4 plane) {
        const Vector3 normal(plane);
        // Adds the box's reach towards the plane to its centre's value. With normal (1, 0, 0), w 5
        // and reach 2, a centre at x = -6 gives 1 and passes, while -8 gives -1 and fails. Only
        // the sign matters, so the planes need no normalizing.
        return Dot(normal, bounds.center) + Dot(glm::abs(normal), bounds.extents) + plane.w >= 0;
    });
}

}  // namespace QZ::Vorlund::Engine
