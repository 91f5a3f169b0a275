/*
 * Gives trigger detectors their shared collider lookup, ignore test and debug drawing, and lets
 * TriggerDetector forward trigger contacts as events. The ignore test runs at the moment of each
 * contact, so a collider put in the set after it entered has its exit held back too.
 */
#include "vorlund-core/sensing/TriggerDetector.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"

namespace QZ::Vorlund::Core {

void BaseTriggerDetector::Describe(TypeBuilder<BaseTriggerDetector> type) {
    type.Base<Component>()
        .Field("_showWireGizmos", &BaseTriggerDetector::_showWireGizmos)
        .Field("_showClickableGizmos", &BaseTriggerDetector::_showClickableGizmos);
}

void BaseTriggerDetector::WhenStarted() {
    _collider = GetComponent<Collider>();
}

bool BaseTriggerDetector::Ignores(const Ref<Collider>& other) const {
    // A null set is allowed and ignores nothing.
    return _ignoredColliders && _ignoredColliders->Contains(other);
}

void BaseTriggerDetector::DrawGizmos(Gizmos& gizmos) {
    // Looked up afresh, because the stored collider is empty until WhenStarted has run.
    const Ref<Collider> collider = GetComponent<Collider>();
    if (!collider) return;
    // This cube has a fixed size and sits at the object's position, whatever the collider's shape.
    if (_showClickableGizmos) gizmos.Cube(GetTransform()->Position(), Vector3(1), Colors::Yellow);
    if (!_showWireGizmos) return;
    const Bounds bounds = collider->GetBounds();
    if (const auto sphere = collider.As<SphereCollider>()) {
        gizmos.Sphere(bounds.center, sphere->Radius(), Colors::White);
    } else if (const auto capsule = collider.As<CapsuleCollider>()) {
        const Vector3 size(capsule->Radius(), capsule->Height(), capsule->Radius());
        gizmos.Cube(bounds.center, size, Colors::White);
    } else {
        gizmos.Cube(bounds.center, bounds.Size(), Colors::White);
    }
}

void TriggerDetector::WhenTriggerEntered(const Ref<Collider>& other) {
    if (!Ignores(other)) onTriggerEnter.Raise(other);
}

void TriggerDetector::WhenTriggerExited(const Ref<Collider>& other) {
    if (!Ignores(other)) onTriggerExit.Raise(other);
}

void ParticleTriggerDetector::Describe(TypeBuilder<ParticleTriggerDetector> type) {
    type.Base<BaseTriggerDetector>().Field("_particleSystem",
                                           &ParticleTriggerDetector::_particleSystem);
}

}  // namespace QZ::Vorlund::Core
