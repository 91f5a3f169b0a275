#pragma once

#include "engine/physics/Hits.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Turns a series of ray casts into events about what starts and stops being hit. A target is what
/// a collider with one of the given tags points to. The owner keeps it as a member.
class RaycastDetector {
public:
    using TagSet = OrderedSet<std::string>;
    using ColliderSet = OrderedSet<Ref<Collider>>;

    static void Describe(TypeBuilder<RaycastDetector> type);

    /// Reacts to the nearest hit, and says whether there was one, target or not.
    bool Raycast(RaycastHit& hit, Vector3 origin, Vector3 direction, float maxLength,
                 const TagSet& tagSet, std::optional<LayerMask> layerMask = {});
    /// Looks through everything else for the nearest target. When there is none, `validHit` is the
    /// farthest hit that was not ignored.
    bool RaycastNonAllocFirstValid(RaycastHit& validHit, Vector3 origin, Vector3 direction,
                                   float maxLength, const TagSet& tagSet,
                                   const ColliderSet& ignoredColliders, LayerMask layerMask);
    bool EvaluateNonAllocValidFirstHit(RaycastHit& validHit, int nonAllocHitCount,
                                       const TagSet& tagSet, const ColliderSet& ignoredColliders);
    /// Forgets what is being hit, and raises nothing.
    void Reset();

    Ref<Transform> CurrentTarget() const { return _currentTarget; }
    bool IsHittingTarget() const { return _isHittingTarget; }
    /// The result of the last cast.
    const RaycastHit& GetRaycastHit() const { return _raycastHit; }
    const std::vector<RaycastHit>& NonAllocHits() const { return _nonAllocHits; }

    /// A change from one target to another raises neither of these two.
    Event<const RaycastHit&> onStartHitAnyTarget;
    Event<const RaycastHit&> onStopHitAnyTarget;
    Event<const Ref<Transform>&, const RaycastHit&> onStartHitTarget;
    Event<const Ref<Transform>&, const RaycastHit&> onStopHitTarget;
    /// These two are raised by every cast that hits.
    Event<const RaycastHit&> onAnyTargetHit;
    Event<const RaycastHit&> onAnySurfaceHit;
    Event<const RaycastHit&> onStartAnyHit;
    Event<const RaycastHit&> onStopAllHit;

    /// The layers of a `Raycast` that is given none.
    LayerMask RayMask;

private:
    void HitTarget(const RaycastHit& hit);
    void LoseTarget(const RaycastHit& hit);
    void ReportSurfaceEdge(const RaycastHit& hit);

    bool _showDebug = false;
    Ref<Transform> _currentTarget;
    bool _isHittingAnySurface = false;
    bool _wasHittingAnySurface = false;
    bool _isHittingTarget = false;
    RaycastHit _raycastHit;
    std::vector<RaycastHit> _nonAllocHits = std::vector<RaycastHit>(500);
};

}  // namespace QZ::Vorlund::Core
