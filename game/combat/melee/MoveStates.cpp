/*
 * Ties a move's end and its hits to its animation. One state turns the end of the animation into a
 * finished flag and a stop. The other opens a window between two animation events, records actors
 * of a damageable faction in the detector zone, and takes damage from a recorded actor's value
 * when it leaves. Closing the window drops the records.
 */
#include "game/combat/melee/MoveStates.h"

namespace QZ::Game {

void MoveFinishedDeciderState::Describe(TypeBuilder<MoveFinishedDeciderState> type) {
    type.Base<MonoStateComponent>()
        .Field("_playerState", &MoveFinishedDeciderState::_playerState)
        .Field("_isMoveFinishedCVK", &MoveFinishedDeciderState::_isMoveFinishedCVK);
}

void MoveFinishedDeciderState::OnEnter() {
    _isMoveFinished = Bind(_isMoveFinishedCVK);
    Listen(_playerState, _playerState->onAnimationEnded, &MoveFinishedDeciderState::OnFinished);
}

void MoveFinishedDeciderState::OnFinished() {
    // Set before the stop, so listeners such as MoveExecutionMockState can let go of the move
    // before it stops.
    _isMoveFinished->SetValue(true);
    GetActor()->Stop();
}

using Attacker = TriggerDetectorListAnimationAttackerMockState;

void Attacker::Describe(TypeBuilder<Attacker> type) {
    type.Base<MonoStateComponent>()
        .Field("_detectorListCVK", &Attacker::_detectorListCVK)
        .Field("_damageableTagContainerCVK", &Attacker::_damageableTagContainerCVK)
        .Field("_animationPlayer", &Attacker::_animationPlayer)
        .Field("_attackStart", &Attacker::_attackStart)
        .Field("_attackEnd", &Attacker::_attackEnd)
        .Field("_factionCVK", &Attacker::_factionCVK)
        .Field("_damagedCVK", &Attacker::_damagedCVK)
        .Field("_damage", &Attacker::_damage);
}

void Attacker::OnEnter() {
    Listen(_animationPlayer, _animationPlayer->EventDictionary().At(_attackStart),
           &Attacker::OnAttackStart);
    Listen(_animationPlayer, _animationPlayer->EventDictionary().At(_attackEnd),
           &Attacker::OnAttackEnd);
    _detectorList = Bind(_detectorListCVK);
    // Must be bound before the loop below, since OnUniqueEnter reads the container's tags.
    _damageableFactionContainer = Bind(_damageableTagContainerCVK);
    // Those who stand in the zone already are recorded before the window opens.
    for (const Ref<GameObject>& detected : std::vector(_detectorList->Value()->DetectedObjects()))
        OnUniqueEnter(detected);
}

void Attacker::OnExit() {
    // Leaving in the middle of a window closes it, as the end event may no longer be heard.
    if (_isDetecting) OnAttackEnd();
}

void Attacker::OnAttackStart() {
    const Ref<TriggerDetectorList> zone = _detectorList->Value();
    _window.Add(zone, zone->onUniqueEnter, {this, &Attacker::OnUniqueEnter});
    _window.Add(zone, zone->onUniqueExit, {this, &Attacker::OnUniqueExit});
    _isDetecting = true;
}

void Attacker::OnAttackEnd() {
    // An actor still inside when the window closes is forgotten unhurt. It must enter the zone
    // again during a later window to be recorded.
    _detectedActors.Clear();
    _window.Clear();
    _isDetecting = false;
}

void Attacker::OnUniqueEnter(const Ref<GameObject>& entered) {
    const Ref<IActor> actor = entered->GetComponent<IActor>();
    // Records are kept by actor, so one already recorded is not looked up again.
    if (!actor || _detectedActors.Contains(actor)) return;
    const Var<std::string> faction = _factionCVK->Get(actor->GetVariableBlackboard());
    // An actor with no faction variable is ignored, just like one whose faction is not among the
    // container's tags.
    if (faction && _damageableFactionContainer->Value()->Tags().Contains(faction->Value()))
        _detectedActors.Add(actor);
}

void Attacker::OnUniqueExit(const Ref<GameObject>& entered) {
    // One that leaves is forgotten even when its faction has changed since it came: kept, it would
    // be struck again each time it left within the window, though its faction is safe now.
    const Ref<IActor> actor = entered->GetComponent<IActor>();
    // Remove also tells whether the actor was recorded, so one that was never accepted takes no
    // damage. Because the record goes with the hit, the actor must enter again before it can be
    // hurt again.
    if (!actor || !_detectedActors.Remove(actor) || !actor->GetVariableBlackboard()) return;
    if (Var<float> damaged; _damagedCVK->TryGet(actor->GetVariableBlackboard(), damaged))
        damaged->SetValue(damaged->Value() - _damage);
}

}  // namespace QZ::Game
