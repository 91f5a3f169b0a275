#pragma once

// The states with which an actor takes up its weapon, and uses it.
#include "game/Namespace.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/states/MonoStateComponent.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

/// Puts the weapon at the gun point, and makes it share the actor's ammunition, firing flag and
/// colliders for good. Each key names the same entry in both blackboards.
class GunActorInitializeState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<GunActorInitializeState> type);

private:
    void OnEnter() override;
    void ShareColliders(const Var<HashSetColliderCVK::Held>& merged,
                        const Ref<IVariableBlackboard>& weapon);
    void CopyLocalPose(const Ref<TransformCVK>& key, const Var<Ref<Transform>>& owner,
                       const Ref<IVariableBlackboard>& weapon);

    Ref<ActorCVK> _weaponCVK, _userActorCVK;
    Ref<TransformCVK> _gunPointTransformCVK, _ikPointerCVK, _ikLeftHandTargetCVK;
    Ref<floatCVK> _ammoCVK;
    Ref<boolCVK> _canShootCVK;
    Ref<HashSetColliderCVK> _colliderSetCVK;
};

/// Runs the weapon, and keeps the aim target on the look point.
class WeaponUsageState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<WeaponUsageState> type);

private:
    void OnEnter() override;
    void OnExit() override;
    void Aim() { _aimTarget->Value()->SetPosition(_lookPoint->Value()); }

    Ref<ActorCVK> _weaponCVK;
    Ref<Vector3CVK> _lookPointCVK;
    Ref<TransformCVK> _aimTargetCVK;
    Var<Ref<Actor>> _weapon;
    Var<Vector3> _lookPoint;
    Var<Ref<Transform>> _aimTarget;
};

}  // namespace QZ::Game
