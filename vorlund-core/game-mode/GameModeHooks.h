#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// What a level goes through, in order.
enum class GameModePhase { Injected, Initialize, Greet, Start, Ending, End, Finalize };

/// One hook for each phase. Its argument is true when the phase is replayed from its flag, and
/// false when it arrives live from its signal.
class GameModeHooks {
public:
    virtual ~GameModeHooks() = default;

    void Receive(GameModePhase phase, bool replayed);

protected:
    virtual void OnGameModeInjected(bool /*wasInjected*/) {}
    virtual void OnGameModeInitialize(bool /*wasInitialized*/) {}
    virtual void OnGameModeGreet(bool /*wasGreet*/) {}
    virtual void OnGameModeStart(bool /*wasRunning*/) {}
    virtual void OnGameModeEnding(bool /*wasEnding*/) {}
    virtual void OnGameModeEnd(bool /*wasEnded*/) {}
    virtual void OnGameModeFinalize(bool /*wasFinalized*/) {}
};

}  // namespace QZ::Vorlund::Core
