/*
 * Player versions of dying and reviving, both complete within their entry: the busy flag goes up
 * and down before OnEnter returns, so a machine that waits for it to be low can move on at once.
 */
#include "game/characters/living/PlayerLivingStates.h"

#include "game/characters/living/Pulse.h"

namespace QZ::Game {

void PlayerDying::Describe(TypeBuilder<PlayerDying> type) {
    type.Base<MonoStateComponent>().Field("_isBusyDyingCVK", &PlayerDying::_isBusyDyingCVK);
}

void PlayerDying::OnEnter() {
    const Var<bool> isBusyDying = Bind(_isBusyDyingCVK);
    GetActor()->MovementTransform()->GetGameObject()->SetActive(false);
    // Comes last, so that listeners find the object already switched off.
    Pulse(isBusyDying);
}

void PlayerReviving::Describe(TypeBuilder<PlayerReviving> type) {
    type.Base<MonoStateComponent>().Field("_isBusyRevivingCVK",
                                          &PlayerReviving::_isBusyRevivingCVK);
}

void PlayerReviving::OnEnter() {
    Log::Info("Reviving...", this);
    Pulse(Bind(_isBusyRevivingCVK));
}

}  // namespace QZ::Game
