/*
 * Casts a sphere down from a transform and keeps what it hits, how near that is and its material.
 * CheckGround does nothing until Initialize has supplied the transform, and Reset returns it to
 * that state. The getters give the result of the latest check.
 */
#include "vorlund-core/movement/GroundCheckHandler.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Gizmos.h"

namespace QZ::Vorlund::Core {

namespace {

constexpr float ProbeRadius = 0.35f;
/// How far above the transform the underside of the probe starts.
constexpr float ProbeClearance = 0.1f;

}  // namespace

void GroundCheckHandler::Initialize(const Ref<Transform>& moveTransform) {
    if (!std::exchange(_isInitialized, true)) _moveTransform = moveTransform;
}

void GroundCheckHandler::Reset() {
    _isInitialized = _isDetectingGround = _isGrounded = false;
    _moveTransform = nullptr;
    _groundHitInfo = {};
}

void GroundCheckHandler::CheckGround(LayerMask groundCheckLayers) {
    if (!_isInitialized) return;
    _isDetectingGround = GroundSphereCast(groundCheckLayers);
    // The distance includes the clearance of 0.1. For an upright transform over level ground, 0.3
    // above it measures 0.4 and is grounded, while 0.45 above measures 0.55 and is only detected.
    _isGrounded = _isDetectingGround && _groundHitInfo.distance < _groundedFlagDistance;
    if (_isDetectingGround) _physicMaterial = _groundHitInfo.collider->Material();

    const Vector3 start = _moveTransform->Position() + Axis::Up * ProbeClearance;
    Gizmos::DebugLine(start, start + Axis::Down * _groundRayDistance,
                      _isGrounded ? Colors::Green : Colors::Red);
}

bool GroundCheckHandler::GroundSphereCast(LayerMask layers) {
    const Vector3 origin = _moveTransform->Position() + Axis::Up * (ProbeRadius + ProbeClearance);
    const auto hit = Physics::SphereCast({origin, -_moveTransform->Up()}, ProbeRadius,
                                         _groundRayDistance, layers);
    // A miss clears the hit, so no earlier ground is left in it.
    _groundHitInfo = hit.value_or(RaycastHit());
    return hit.has_value();
}

}  // namespace QZ::Vorlund::Core
