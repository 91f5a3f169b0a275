/*
 * Declares the states that decide when a projectile's flight is over. A shared base holds the
 * choice of how to end it, and the derived states supply the condition and call EndFlight once it
 * is met.
 */
#pragma once

// States that end a projectile's flight.
#include "game/Namespace.h"
#include "vorlund-core/foundation/time/Timer.h"
#include "vorlund-core/sensing/TriggerDetector.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

// The protected constructor leaves this to be used as a base, since it has no condition of its
// own.
class ProjectileReturnState : public MonoStateComponent {
public:
    // StopActor stops the projectile's actor as a whole; Finish ends just this state and does not
    // call the actor's Stop.
    enum class StopMode { StopActor, Finish };

    static void Describe(TypeBuilder<ProjectileReturnState> type);

protected:
    ProjectileReturnState() = default;

    void EndFlight();

private:
    StopMode _stopMode = StopMode::StopActor;
};

class ProjectileTimeReturnState : public ProjectileReturnState {
public:
    static void Describe(TypeBuilder<ProjectileTimeReturnState> type);

private:
    void OnEnter() override;
    void Tick();

    Timer _timer;
};

class ProjectileDistanceTravelReturnState : public ProjectileReturnState {
public:
    static void Describe(TypeBuilder<ProjectileDistanceTravelReturnState> type);

private:
    void OnEnter() override;
    void Measure();

    float _distanceToReturn = 0;
    float _travelledDistance = 0;
    // Where the last measurement was made; Measure adds the step from here to the present
    // position.
    Vector3 _oldPosition;
};

/// At the touch of a collider with a tag.
class ProjectileHitReturnState : public ProjectileReturnState {
public:
    static void Describe(TypeBuilder<ProjectileHitReturnState> type);

private:
    void OnEnter() override;
    void OnTouch(const Ref<Collider>& other);

    Ref<BaseTriggerDetector> _triggerDetector;
    std::string _triggerTag;
};

}  // namespace QZ::Game
