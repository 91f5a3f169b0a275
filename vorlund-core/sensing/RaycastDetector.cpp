/*
 * Turns ray casts into start, stop and repeated hit events by comparing each cast with the state
 * that the last one left. One kind of cast judges the nearest hit alone, the other searches a
 * buffer of hits for the first with an accepted tag. Both settle the target first, through
 * HitTarget or LoseTarget, and the surface afterwards, through ReportSurfaceEdge. They share the
 * same flags, so casts of both kinds on one detector form a single series.
 */
#include "vorlund-core/sensing/RaycastDetector.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Gizmos.h"
#include "vorlund-core/foundation/extensions/KGameObjectExtension.h"

namespace QZ::Vorlund::Core {

void RaycastDetector::Describe(TypeBuilder<RaycastDetector> type) {
    type.Field("_showDebug", &RaycastDetector::_showDebug)
        .Field("RayMask", &RaycastDetector::RayMask);
}

bool RaycastDetector::Raycast(RaycastHit& hit, Vector3 origin, Vector3 direction, float maxLength,
                              const TagSet& tagSet, std::optional<LayerMask> layerMask) {
    const auto found =
        Physics::Raycast({origin, direction}, maxLength, layerMask.value_or(RayMask));
    // A miss leaves an empty hit in both places, and the stop events below then carry that empty
    // hit.
    hit = _raycastHit = found.value_or(RaycastHit());
    if (found) {
        _isHittingAnySurface = true;
        // A surface without an accepted tag ends the current target but still counts as a surface.
        tagSet.Contains(hit.collider->Tag()) ? HitTarget(hit) : LoseTarget(hit);
        onAnySurfaceHit.Raise(hit);
    } else {
        LoseTarget(hit);
        _isHittingAnySurface = false;
    }
    ReportSurfaceEdge(hit);
    return found.has_value();
}

bool RaycastDetector::RaycastNonAllocFirstValid(RaycastHit& validHit, Vector3 origin,
                                                Vector3 direction, float maxLength,
                                                const TagSet& tagSet,
                                                const ColliderSet& ignoredColliders,
                                                LayerMask layerMask) {
    const int count = Physics::RaycastAll({origin, direction}, _nonAllocHits, maxLength, layerMask);
    const bool found = EvaluateNonAllocValidFirstHit(validHit, count, tagSet, ignoredColliders);
    _raycastHit = validHit;
    // Only a target counts as a surface here: a ray that meets nothing but an untagged wall gives
    // false, where Raycast would give true.
    _isHittingAnySurface = found;
    if (_showDebug) {
        Gizmos::DebugLine(origin, found ? validHit.point : origin + direction * maxLength,
                          Colors::Blue);
    }
    ReportSurfaceEdge(validHit);
    return found;
}

bool RaycastDetector::EvaluateNonAllocValidFirstHit(RaycastHit& validHit, int nonAllocHitCount,
                                                    const TagSet& tagSet,
                                                    const ColliderSet& ignoredColliders) {
    validHit = {};
    // The first match wins, so the nearest target is found only if the buffer runs from near to
    // far. With an ignored collider, an untagged crate and a tagged actor in that order, index 0
    // leaves validHit alone, index 1 sets it to the crate, and index 2 replaces it and returns
    // true.
    for (int index = 0; index < nonAllocHitCount; ++index) {
        if (ignoredColliders.Contains(_nonAllocHits.at(index).collider)) continue;
        validHit = _nonAllocHits[index];
        if (!tagSet.Contains(validHit.collider->Tag())) continue;
        HitTarget(validHit);
        onAnySurfaceHit.Raise(validHit);
        return true;
    }
    LoseTarget(validHit);
    return false;
}

void RaycastDetector::Reset() {
    // With both surface flags cleared, the next hit raises its start events again although no stop
    // was raised in between. The last hit is kept.
    _isHittingTarget = _isHittingAnySurface = _wasHittingAnySurface = false;
    _currentTarget = nullptr;
}

// Listeners get a copy of the target: one of them may reset the detector.
void RaycastDetector::HitTarget(const RaycastHit& hit) {
    const Ref<Transform> root = KColliderExtension::GetPointedRootTransform(hit.collider);
    if (!_isHittingTarget) {
        _currentTarget = root;
        onStartHitAnyTarget.Raise(hit);
        onStartHitTarget.Raise(CurrentTarget(), hit);
        _isHittingTarget = true;
    } else if (_currentTarget != root) {
        // Raised while the old root is still current: going from A to B gives a stop with A, then
        // a start with B, and both carry the hit on B.
        onStopHitTarget.Raise(CurrentTarget(), hit);
        _currentTarget = root;
        onStartHitTarget.Raise(root, hit);
    }
    onAnyTargetHit.Raise(hit);
}

void RaycastDetector::LoseTarget(const RaycastHit& hit) {
    // Without a target there is nothing to stop, so a run of misses raises the stop events once.
    if (!_isHittingTarget) return;
    onStopHitTarget.Raise(CurrentTarget(), hit);
    _currentTarget = nullptr;
    onStopHitAnyTarget.Raise(hit);
    _isHittingTarget = false;
}

void RaycastDetector::ReportSurfaceEdge(const RaycastHit& hit) {
    // Compares this cast with the one before: miss, hit, hit, miss raises a start at the second
    // cast and a stop at the fourth.
    if (_isHittingAnySurface && !_wasHittingAnySurface) {
        onStartAnyHit.Raise(hit);
        _wasHittingAnySurface = true;
    }
    if (!_isHittingAnySurface && _wasHittingAnySurface) {
        onStopAllHit.Raise(hit);
        _wasHittingAnySurface = false;
    }
}

}  // namespace QZ::Vorlund::Core
