/*
 * Collects hostile actors as the detectors report them, and on each update turns the head towards
 * the nearest and switches the launchers. Enter and exit reports only edit the set; Track makes
 * every decision from it, in the order target, launchers, rotation. The launchers are therefore
 * told to stop even on an update that has nothing to turn to.
 */
#include "game/combat/turrets/TurretBehaviourState.h"

#include "vorlund-core/actors/VActorExtension.h"
#include "vorlund-core/foundation/math/KVectorCalculationExtensions.h"

namespace QZ::Game {

void TurretBehaviourState::Describe(TypeBuilder<TurretBehaviourState> type) {
    type.Base<MonoStateComponent>()
        .Field("_rotationSpeed", &TurretBehaviourState::_rotationSpeed)
        .Field("_triggerDetectorList", &TurretBehaviourState::_triggerDetectorList)
        .Field("_rotatedTransformCVK", &TurretBehaviourState::_rotatedTransformCVK)
        .Field("_launchersCVK", &TurretBehaviourState::_launchersCVK)
        .Field("_factionCVK", &TurretBehaviourState::_factionCVK)
        .Field("_factionToAttack", &TurretBehaviourState::_factionToAttack);
}

void TurretBehaviourState::OnEnter() {
    _launchers = Bind(_launchersCVK);
    _rotatedTransform = Bind(_rotatedTransformCVK);
    // Emptied before the detectors are watched, so that actors from an earlier run are not kept as
    // targets.
    _targetableActors.Clear();
    WatchDetectorList(_triggerDetectorList, &TurretBehaviourState::OnUniqueEnter,
                      &TurretBehaviourState::OnUniqueEnter, &TurretBehaviourState::OnUniqueExit,
                      true);
    OnUpdate(&TurretBehaviourState::Track);
}

void TurretBehaviourState::OnUniqueEnter(const Ref<GameObject>& detected) {
    if (const Ref<IActor> actor = HostileActorOf(detected)) _targetableActors.Add(actor);
}

void TurretBehaviourState::OnUniqueExit(const Ref<GameObject>& detected) {
    // One that leaves is forgotten even when its faction has changed since it came: kept, it would
    // stay the target after it has gone, and the launchers would never stop.
    if (const Ref<IActor> actor = detected ? VActorExtension::GetActor(detected) : nullptr)
        _targetableActors.Remove(actor);
}

// Gives null for an object without an actor, and for an actor with no blackboard, no faction
// variable or another faction. It is asked on entry and not by Track, so a later change of faction
// does not drop a target.
Ref<IActor> TurretBehaviourState::HostileActorOf(const Ref<GameObject>& detected) const {
    const Ref<IActor> actor = detected ? VActorExtension::GetActor(detected) : nullptr;
    Var<std::string> faction;
    const bool known = actor && actor->GetVariableBlackboard() &&
                       _factionCVK->TryGet(actor->GetVariableBlackboard(), faction);
    return known && faction->Value() == _factionToAttack ? actor : nullptr;
}

void TurretBehaviourState::Track() {
    const Ref<IActor> target = NearestTarget();
    RunLaunchers(static_cast<bool>(target));
    if (!target) return;
    const Ref<Transform> head = _rotatedTransform->Value();
    const Vector3 forward = head->Forward(),
                  toTarget = DirectionTo(head, target->MovementTransform());
    // The target's height is replaced by the head's own, so a level head turns without tilting:
    // from (0, 0, 1), a direction of (0.6, 0.8, 0) becomes (0.6, 0, 0), a quarter turn.
    const Quaternion turn = FromToRotation(forward, {toTarget.x, forward.y, toTarget.z});
    // The step is capped, in degrees: a speed of 0.02 allows about 1.15, so that quarter turn
    // takes 79 frames.
    head->SetForward(RotateTowards({}, turn, _rotationSpeed * Rad2Deg) * forward);
}

Ref<IActor> TurretBehaviourState::NearestTarget() const {
    Ref<IActor> nearest;
    float least = INFINITY;
    for (const Ref<IActor>& actor : _targetableActors) {
        if (!actor || !actor->MovementTransform()) continue;
        const float distance = DistanceTo(_rotatedTransform->Value(), actor->MovementTransform());
        // On a tie the one met first stays: of distances 4, 3 and 3, the second actor is chosen.
        if (distance >= least) continue;
        nearest = actor;
        least = distance;
    }
    return nearest;
}

void TurretBehaviourState::RunLaunchers(bool run) {
    // Acts only when the answer changes, not on every update. The flag outlives an exit, as the
    // running launchers do, so the next entry can still stop them if the target has gone.
    if (std::exchange(_hadTarget, run) == run) return;
    // Walks a copy, since a launcher may change the shared list while it begins or stops.
    for (const Ref<Actor>& launcher : std::vector(*_launchers->Value())) {
        if (run) launcher->InitializeIfNot();
        run ? launcher->Begin() : launcher->Stop();
    }
}

}  // namespace QZ::Game
