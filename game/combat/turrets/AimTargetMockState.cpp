/*
 * Moves an aim point on each update, either onto a part of the current target or ahead of the
 * actor's own body. Entry settles the launch speed and gravity, then picks a part through the same
 * handler that later hears target changes. Aim looks only at whether a part is selected, so
 * clearing _selectedTarget is what switches it to the point ahead.
 */
#include "game/combat/turrets/AimTargetMockState.h"

#include "engine/physics/Rigidbody.h"
#include "vorlund-core/foundation/collections/KListPositions.h"
#include "vorlund-core/foundation/math/VMath.h"

namespace QZ::Game {

void AimTargetMockState::Describe(TypeBuilder<AimTargetMockState> type) {
    using Self = AimTargetMockState;
    type.Base<MonoStateComponent>()
        .Field("_rigidbodyOnSelfCVK", &Self::_rigidbodyOnSelfCVK)
        .Field("_targetActorCVK", &Self::_targetActorCVK)
        .Field("_projectileStartPointCVK", &Self::_projectileStartPointCVK)
        .Field("_aimPointTransformCVK", &Self::_aimPointTransformCVK)
        .Field("_projectilePrefabCVK", &Self::_projectilePrefabCVK)
        .Field("_targetableTransformsOnTargetCVKList", &Self::_targetableTransformsOnTargetCVKList)
        .Field("_rigidbodyOnTargetCVK", &Self::_rigidbodyOnTargetCVK)
        .Field("_launchVelocityCVK", &Self::_launchVelocityCVK)
        .Field("_gravityCVK", &Self::_gravityCVK)
        .Field("_launchVelocityDefault", &Self::_launchVelocityDefault)
        .Field("_gravityDefault", &Self::_gravityDefault);
}

void AimTargetMockState::OnEnter() {
    const Var<Ref<Actor>> target = Bind(_targetActorCVK);
    _rigidbodyOnSelf = Bind(_rigidbodyOnSelfCVK);
    _aimPointTransform = Bind(_aimPointTransformCVK);
    _projectileStartPoint = Bind(_projectileStartPointCVK);
    _decidedLaunchSpeed = _launchVelocityDefault;
    _decidedGravity = _gravityDefault;
    // With a template, its own speed and gravity replace the defaults. They are read once, so a
    // projectile prefab that changes later is noticed at the next entry.
    if (BoundProjectilePrefab()) {
        const auto projectile =
            Bind(_projectilePrefabCVK)->Value()->GetComponent<IActor>()->GetVariableBlackboard();
        _decidedLaunchSpeed = _launchVelocityCVK->Get(projectile)->Value();
        _decidedGravity = _gravityCVK->Get(projectile)->Value();
    }
    OnChange(target, &AimTargetMockState::OnTargetActorChanged);
    // The subscription reports later changes, so the target that is already there is handled by
    // hand.
    OnTargetActorChanged(target->Value());
    OnUpdate(&AimTargetMockState::Aim);
}

void AimTargetMockState::OnTargetActorChanged(const Ref<Actor>& target) {
    // Cleared before anything can return, or the aim would stay on a part of the former target.
    _selectedTarget = {};
    _rigidbodyOnTarget = {};
    if (!target) return;
    const Ref<IVariableBlackboard> blackboard = target->GetVariableBlackboard();
    std::vector<Ref<Transform>> parts;
    for (const Ref<TransformCVK>& key : _targetableTransformsOnTargetCVKList) {
        // A key that this target lacks is passed over, so one list can serve targets with
        // different parts.
        if (Var<Ref<Transform>> part; key->TryGet(blackboard, part)) parts.push_back(part->Value());
    }
    if (_rigidbodyOnTargetCVK) _rigidbodyOnTargetCVK->TryGet(blackboard, _rigidbodyOnTarget);
    // One might expect a part to be picked from the target's list, but a target without any has
    // none to pick: it is named, and the aim goes on as if there were no target.
    if (parts.empty())
        return Log::Error(target->Name() + " has none of the parts that can be aimed at", this);
    _selectedTarget = KListExtension::GetRandom(parts);
}

void AimTargetMockState::Aim() {
    _aimPointTransform->Value()->SetPosition(_selectedTarget ? PointOnTarget() : PointAhead());
}

Vector3 AimTargetMockState::PointOnTarget() const {
    // A target without a body has no velocity to lead by, so the part's present position is used.
    if (!_rigidbodyOnTarget || !_rigidbodyOnTarget->Value()) return _selectedTarget->Position();
    return VMath::CalculateMovingTargetProjectileAimPosition(
        _projectileStartPoint->Value()->Position(), _rigidbodyOnTarget->Value()->Velocity(),
        _selectedTarget->Position(), _decidedLaunchSpeed, _decidedGravity);
}

Vector3 AimTargetMockState::PointAhead() const {
    const Rigidbody& body = *_rigidbodyOnSelf->Value();
    // Velocity serves as an offset, which is the way covered in one second. Moving at (3, 0, 0)
    // gives (3, 1.5, 0) after the lift below; standing still and facing along z gives (0, 1, 5).
    Vector3 offset = body.Velocity();
    if (offset == Vector3(0)) offset = body.GetTransform()->Forward() * 5.0f + Axis::Up;
    // Only a height of exactly 0 is lifted, so a climbing or falling body keeps its own.
    if (offset.y == 0) offset.y = 1.5f;
    return body.Position() + offset;
}

}  // namespace QZ::Game
