/*
 * Keeps a record of targetable actors inside a detector and writes a move target on every update.
 * The detector's enter and exit events maintain the record, with TargetableActor as the filter for
 * both. Decide then prefers the actor that hit this one and falls back on ChooseNearest, which
 * measures the recorded actors. The result leaves through blackboard variables, and the exit
 * empties the record and the target.
 */
#include "game/characters/machines/HostileMoveTargetDecisionState.h"

namespace QZ::Game {

using Decision = HostileMoveTargetDecisionState;

void Decision::Describe(TypeBuilder<Decision> type) {
    type.Base<MonoStateComponent>()
        .Field("_hitActorCVK", &Decision::_hitActorCVK)
        .Field("_moveTargetTransformCVK", &Decision::_moveTargetTransformCVK)
        .Field("_detectorListCVK", &Decision::_detectorListCVK)
        .Field("_distanceCheckTransformCVK", &Decision::_distanceCheckTransformCVK)
        .Field("_closestTargetActorCVK", &Decision::_closestTargetActorCVK)
        .Field("_aiMoveTargetTypeCVK", &Decision::_aiMoveTargetTypeCVK)
        .Field("_moveTransformCVK", &Decision::_moveTransformCVK)
        .FieldPair("_targetableAIMoveTargetTypes", &Decision::_targetableAIMoveTargetTypes);
}

void Decision::OnEnter() {
    _distanceCheckTransform = Bind(_distanceCheckTransformCVK);
    _moveTargetTransform = Bind(_moveTargetTransformCVK);
    const Var<Ref<TriggerDetectorList>> detectorList = Bind(_detectorListCVK);
    _hitActor = Bind(_hitActorCVK);
    // The closest actor is an extra output that may be missing, so ChooseNearest tests this before
    // it writes.
    _closestTargetActor = BindOptional(_closestTargetActorCVK);
    const Ref<TriggerDetectorList> detector = detectorList->Value();
    Listen(detector, detector->onUniqueEnter, &Decision::OnUniqueEnter);
    Listen(detector, detector->onUniqueExit, &Decision::OnUniqueExit);
    OnUpdate(&Decision::Decide);
}

void Decision::OnExit() {
    // The record is built from events heard since the entry, so it must not carry over into the
    // next one. Clearing the target as well leaves no old transform for its readers to walk to.
    _detectedActorDataDict.Clear();
    _passedOver.Clear();
    _moveTargetTransform->SetValue(nullptr);
}

void Decision::OnUniqueEnter(const Ref<GameObject>& object) {
    const Ref<IActor> actor = TargetableActor(object);
    // An actor already recorded keeps its first entry and its place in the order.
    if (!actor || _detectedActorDataDict.Contains(actor)) return;
    const Ref<IVariableBlackboard> blackboard = actor->GetVariableBlackboard();
    // The record holds the variables, not their values, so ChooseNearest reads the transform that
    // the other actor has at that moment.
    _detectedActorDataDict.Add(
        actor, {_moveTransformCVK->Get(blackboard), _aiMoveTargetTypeCVK->Get(blackboard)});
}

void Decision::OnUniqueExit(const Ref<GameObject>& object) {
    if (const Ref<IActor> actor = TargetableActor(object)) _detectedActorDataDict.Remove(actor);
}

Ref<IActor> Decision::TargetableActor(const Ref<GameObject>& object) const {
    const Ref<IActor> actor = object->GetComponent<IActor>();
    if (!actor || !actor->GetVariableBlackboard()) return nullptr;
    Var<std::string> type;
    // An actor without the type variable is simply not a target, which is why this uses TryGet and
    // not Get.
    if (!_aiMoveTargetTypeCVK->TryGet(actor->GetVariableBlackboard(), type)) return nullptr;
    return _targetableAIMoveTargetTypes.Contains(type->Value()) ? actor : nullptr;
}

void Decision::Decide() {
    const Ref<Actor> attacker = _hitActor->Value();
    // While there is a hit actor the detected ones are not measured, and the closest-actor
    // variable keeps its last value.
    _moveTargetTransform->SetValue(attacker ? attacker->MovementTransform() : ChooseNearest());
}

Ref<Transform> Decision::ChooseNearest() {
    Ref<IActor> nearestActor;
    Ref<Transform> nearest;
    // Starting at infinity lets the first actor at a finite distance win without a special case.
    float least = std::numeric_limits<float>::infinity();
    for (const auto& [actor, data] : _detectedActorDataDict) {
        // One might expect every recorded actor to be measured, but one without a move transform
        // (its blackboard lacks the variable, or it holds nothing) has no place: it is passed over.
        const Ref<Transform> place = data.MoveTransform ? data.MoveTransform->Value() : nullptr;
        if (!place) {
            if (_passedOver.Add(actor))
                Log::Warning(actor->Name() + " has no move transform, so it is not chosen", this);
            continue;
        }
        const float distance =
            Distance(place->Position(), _distanceCheckTransform->Value()->Position());
        // A tie goes to the actor detected earlier. With distances 7, 4 and 4, the first two are
        // taken in turn and the third is skipped, since 4 >= 4.
        if (distance >= least) continue;
        least = distance;
        nearest = place;
        nearestActor = actor;
    }
    // This is written even when nobody was chosen, so that an earlier choice does not linger. The
    // returned transform is then null, which means no move target.
    if (_closestTargetActor) _closestTargetActor->SetValue(nearestActor.As<Actor>());
    return nearest;
}

}  // namespace QZ::Game
