#pragma once

#include <array>

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// What a camera sees at one moment.
class View {
public:
    /// `projection` takes the camera's own space, z forward, to the cube from -1 to 1.
    View(Vector3 position, Quaternion rotation, const Matrix4x4& projection);

    /// False only for a box that is wholly beyond one of the six planes.
    bool Sees(const Bounds& bounds) const;

    Vector3 position, right, up, forward;
    Matrix4x4 worldToClip;

private:
    std::array<Vector4, 6> _planes;
};

}  // namespace QZ::Vorlund::Engine
