/*
 * Turns a phase into a call of its hook, through a table indexed by the phase's number.
 */
#include "vorlund-core/game-mode/GameModeHooks.h"

namespace QZ::Vorlund::Core {

void GameModeHooks::Receive(GameModePhase phase, bool replayed) {
    // The order must match GameModePhase: Greet is 2, so its hook is the third entry. The call is
    // virtual, so overrides are reached.
    static constexpr std::array hooks{
        &GameModeHooks::OnGameModeInjected, &GameModeHooks::OnGameModeInitialize,
        &GameModeHooks::OnGameModeGreet,    &GameModeHooks::OnGameModeStart,
        &GameModeHooks::OnGameModeEnding,   &GameModeHooks::OnGameModeEnd,
        &GameModeHooks::OnGameModeFinalize};
    (this->*hooks[static_cast<int>(phase)])(replayed);
}

}  // namespace QZ::Vorlund::Core
