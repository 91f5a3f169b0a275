#pragma once

#include "game/Namespace.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

class EnemyLivingInitial : public MonoStateComponent {};

/// Marks the actor dead, and a second later as in the afterlife, even if it has revived meanwhile.
class GeneralDeadState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<GeneralDeadState> type);

private:
    void OnEnter() override;
    Routine DelayedDeath();

    Ref<boolCVK> _isAfterlifeCVK, _isDeadCVK;
    Var<bool> _isAfterlife;
};

/// Puts its actor, which must be an `FSMActor`, into its stopping phase.
class GeneralLivingStartAfterlife : public MonoStateComponent {
    void OnEnter() override;
};

/// Takes an actor that is begun again out of the afterlife.
class StartFromAfterlifeState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<StartFromAfterlifeState> type);

protected:
    void LeaveAfterlife(std::string announcement);

private:
    Ref<boolCVK> _isAfterlifeCVK;
};

class GeneralLivingStartFromAfterlifeAlive : public StartFromAfterlifeState {
    void OnEnter() override { LeaveAfterlife("Start from afterlife Alive..."); }
};

class GeneralLivingStartFromAfterlifeDead : public StartFromAfterlifeState {
    void OnEnter() override { LeaveAfterlife("Start from afterlife Dead..."); }
};

}  // namespace QZ::Game
