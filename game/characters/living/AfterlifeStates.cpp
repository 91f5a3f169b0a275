/*
 * States for the far end of the life cycle: they flag an actor as dead and then as in the
 * afterlife, stop it, or clear the afterlife flag when it starts again.
 */
#include "game/characters/living/AfterlifeStates.h"

#include "vorlund-core/actors/variants/FSMActor.h"

namespace QZ::Game {

void GeneralDeadState::Describe(TypeBuilder<GeneralDeadState> type) {
    type.Base<MonoStateComponent>()
        .Field("_isAfterlifeCVK", &GeneralDeadState::_isAfterlifeCVK)
        .Field("_isDeadCVK", &GeneralDeadState::_isDeadCVK);
}

void GeneralDeadState::OnEnter() {
    const Var<bool> isDead = Bind(_isDeadCVK);
    // Kept in a field because the routine needs it a second later, long after this method has
    // returned.
    _isAfterlife = Bind(_isAfterlifeCVK);
    isDead->SetValue(true);
    StartRoutine(DelayedDeath());
}

Routine GeneralDeadState::DelayedDeath() {
    co_await Seconds{1};
    _isAfterlife->SetValue(true);
}

void GeneralLivingStartAfterlife::OnEnter() {
    GetActor().As<FSMActor>()->SetStopping();
}

void StartFromAfterlifeState::Describe(TypeBuilder<StartFromAfterlifeState> type) {
    type.Base<MonoStateComponent>().Field("_isAfterlifeCVK",
                                          &StartFromAfterlifeState::_isAfterlifeCVK);
}

void StartFromAfterlifeState::LeaveAfterlife(std::string announcement) {
    // If the flag stayed up, a dead state entered next could be left for the afterlife at once.
    Bind(_isAfterlifeCVK)->SetValue(false);
    Log::Info(std::move(announcement), this);
}

}  // namespace QZ::Game
