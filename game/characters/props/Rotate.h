#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

/// Turns a transform, in its own space, by this frame's share of those Euler angles a second.
inline void Spin(Transform& transform, Vector3 anglesPerSecond) {
    transform.SetLocalRotation(transform.LocalRotation() *
                               Euler(anglesPerSecond * Time::DeltaTime()));
}

/// Spins a transform about this component's up direction.
class Rotate : public Component {
public:
    static void Describe(TypeBuilder<Rotate> type) {
        type.Base<Component>()
            .Field("_rotatedTransform", &Rotate::_rotatedTransform)
            .Field("_rotateSpeed", &Rotate::_rotateSpeed);
    }

private:
    void EachFrame() override { Spin(*_rotatedTransform, GetTransform()->Up() * _rotateSpeed); }

    Ref<Transform> _rotatedTransform;
    float _rotateSpeed = 0;
};

}  // namespace QZ::Game
