#pragma once

#include "engine/physics/Hits.h"
#include "engine/physics/PhysicsSettings.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Probes the ground under a transform, which is grounded less than 0.4 above it.
class GroundCheckHandler {
public:
    /// Ignored until the next `Reset`, once it has been called.
    void Initialize(const Ref<Transform>& moveTransform);
    void Reset();
    void CheckGround(LayerMask groundCheckLayers);

    RaycastHit GroundHitInfo() const { return _groundHitInfo; }
    bool IsDetectingGround() const { return _isDetectingGround; }
    bool IsGrounded() const { return _isGrounded; }
    /// That of the last ground that was found, however long ago.
    Ref<PhysicMaterial> GetPhysicMaterial() const { return _physicMaterial; }

private:
    bool GroundSphereCast(LayerMask layers);

    bool _isInitialized = false;
    Ref<Transform> _moveTransform;
    RaycastHit _groundHitInfo;
    float _groundRayDistance = 4;
    float _groundedFlagDistance = 0.5f;
    bool _isDetectingGround = false;
    bool _isGrounded = false;
    Ref<PhysicMaterial> _physicMaterial;
};

}  // namespace QZ::Vorlund::Core
