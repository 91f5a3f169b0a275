#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// A body in the x-y plane. It is a plain record: nothing simulates it.
class Rigidbody2D final : public Component {
public:
    static void Describe(TypeBuilder<Rigidbody2D> type) {
        type.Base<Component>().Field("velocity", &Rigidbody2D::_velocity);
    }

    /// In degrees, and degrees a second.
    float Rotation() const { return _rotation; }
    void SetRotation(float rotation) { _rotation = rotation; }
    float AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float velocity) { _angularVelocity = velocity; }
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }

private:
    float _rotation = 0;
    float _angularVelocity = 0;
    Vector2 _velocity;
};

}  // namespace QZ::Vorlund::Engine
