#pragma once

#include "game/Namespace.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/states/MonoStateComponent.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

/// Keeps an aim point on a part of the target, chosen by chance, and leads a target that has a
/// body. Without a target, the point lies ahead of the actor.
class AimTargetMockState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<AimTargetMockState> type);

    bool BoundProjectilePrefab() const { return static_cast<bool>(_projectilePrefabCVK); }

private:
    void OnEnter() override;
    void OnTargetActorChanged(const Ref<Actor>& target);
    void Aim();
    Vector3 PointOnTarget() const;
    Vector3 PointAhead() const;

    Ref<RigidbodyCVK> _rigidbodyOnSelfCVK;
    Ref<ActorCVK> _targetActorCVK;
    Ref<TransformCVK> _projectileStartPointCVK, _aimPointTransformCVK;
    Ref<GameObjectCVK> _projectilePrefabCVK;
    // These two are looked up in the target's blackboard.
    std::vector<Ref<TransformCVK>> _targetableTransformsOnTargetCVKList;
    Ref<RigidbodyCVK> _rigidbodyOnTargetCVK;
    // And these two in that of the projectile's template.
    Ref<floatCVK> _launchVelocityCVK, _gravityCVK;
    float _launchVelocityDefault = 0;
    /// Positive for a projectile that falls.
    float _gravityDefault = 0;

    Var<Ref<Rigidbody>> _rigidbodyOnSelf, _rigidbodyOnTarget;
    Var<Ref<Transform>> _projectileStartPoint, _aimPointTransform;
    Ref<Transform> _selectedTarget;
    float _decidedLaunchSpeed = 0;
    float _decidedGravity = 0;
};

}  // namespace QZ::Game
