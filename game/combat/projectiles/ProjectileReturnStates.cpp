/*
 * Watches a flight for its end by time, by distance or by touch, with one state for each
 * condition. On entry a state subscribes to the event that it needs, and its callback tests the
 * condition and calls the shared EndFlight, which either stops the whole actor or finishes the
 * state.
 */
#include "game/combat/projectiles/ProjectileReturnStates.h"

#include "engine/physics/Collider.h"

namespace QZ::Game {

void ProjectileReturnState::Describe(TypeBuilder<ProjectileReturnState> type) {
    type.Base<MonoStateComponent>().Field("_stopMode", &ProjectileReturnState::_stopMode);
}

void ProjectileReturnState::EndFlight() {
    // An event that is under way still reaches a state that another has just made exit.
    if (!IsRunning()) return;
    // Listening ends first, so that nothing raised while the actor stops or the state finishes can
    // end the flight a second time.
    StopListening();
    _stopMode == StopMode::StopActor ? GetActor()->Stop() : Finish();
}

void ProjectileTimeReturnState::Describe(TypeBuilder<ProjectileTimeReturnState> type) {
    type.Base<ProjectileReturnState>().Field("_timer", &ProjectileTimeReturnState::_timer);
}

void ProjectileTimeReturnState::OnEnter() {
    // The state is entered again when the projectile is reused, and a timer that had run out would
    // end the new flight at once.
    _timer.Reset();
    OnUpdate(&ProjectileTimeReturnState::Tick);
}

void ProjectileTimeReturnState::Tick() {
    _timer.Tick();
    if (_timer.IsFinished()) EndFlight();
}

void ProjectileDistanceTravelReturnState::Describe(
    TypeBuilder<ProjectileDistanceTravelReturnState> type) {
    type.Base<ProjectileReturnState>().Field(
        "_distanceToReturn", &ProjectileDistanceTravelReturnState::_distanceToReturn);
}

void ProjectileDistanceTravelReturnState::OnEnter() {
    _travelledDistance = 0;
    // Taken anew on entry; a position from an earlier flight would count the jump to the launch
    // point as distance.
    _oldPosition = GetActor()->MovementTransform()->Position();
    OnUpdate(&ProjectileDistanceTravelReturnState::Measure);
}

void ProjectileDistanceTravelReturnState::Measure() {
    const Vector3 position = GetActor()->MovementTransform()->Position();
    // Adds up the path and not the distance from the start: 3 units out and 3 back make 6.
    _travelledDistance += Distance(std::exchange(_oldPosition, position), position);
    // The limit itself is still allowed: at a limit of 10, a path of exactly 10 flies on.
    if (_travelledDistance > _distanceToReturn) EndFlight();
}

void ProjectileHitReturnState::Describe(TypeBuilder<ProjectileHitReturnState> type) {
    type.Base<ProjectileReturnState>()
        .Field("_triggerDetector", &ProjectileHitReturnState::_triggerDetector)
        .Field("_triggerTag", &ProjectileHitReturnState::_triggerTag);
}

void ProjectileHitReturnState::OnEnter() {
    Listen(_triggerDetector, _triggerDetector->onTriggerEnter, &ProjectileHitReturnState::OnTouch);
}

void ProjectileHitReturnState::OnTouch(const Ref<Collider>& other) {
    // Colliders with another tag are ignored, and the state goes on listening.
    if (other->Tag() == _triggerTag) EndFlight();
}

}  // namespace QZ::Game
