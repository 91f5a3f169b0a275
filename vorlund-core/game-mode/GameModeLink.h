#pragma once

#include "vorlund-core/blackboards/BlackboardKey.h"
#include "vorlund-core/foundation/signals/EventSignalContainer.h"
#include "vorlund-core/game-mode/GameModeHooks.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Vorlund::Core {

/// Where a phase is heard from: its signal, and its flag on the game-mode blackboard.
struct GameModePhaseSource {
    Ref<EventSignalContainer<>> signal;
    Ref<boolCVK> flagKey;
};

/// The signals and flags of the phases, and the subscription of its own hooks to them. To be mixed
/// into a component. A phase whose signal or flag key is not set is not heard that way.
class GameModeLink : public GameModeHooks {
public:
    /// The fields of every phase but Ending, which only an owner that hears it describes.
    static void Describe(TypeBuilder<GameModeLink> type);

protected:
    /// Subscribes, and replays the phases whose flags are set; Ending only from `ending`. Throws,
    /// with nothing subscribed, when the game-mode blackboard is not registered.
    void Connect(const Ref<Tracked>& owner, const GameModePhaseSource& ending = {});
    void Disconnect();
    /// Gives `hooks` each phase whose flag is set now, but for the one left out.
    void Replay(GameModeHooks& hooks, std::optional<GameModePhase> leftOut = {}) const;

private:
    struct Connection {
        GameModePhase phase;
        Ref<EventSignalContainer<>> signal;
        Ref<boolCVK> flagKey;
        Var<bool> flag = {};
        Listener<> handler = {};
    };

    Ref<BlackboardKey> _gameModeBBKey;
    Ref<boolCVK> _isGameModeInjectedCVK, _isGameModeInitializedCVK, _isGameModeGreetCVK,
        _isGameModeRunningCVK, _isGameModeEndedCVK;
    Ref<EventSignalContainer<>> _injectedGameModeEvent, _initializeGameModeEvent,
        _greetGameModeEvent, _startGameModeEvent, _endGameModeEvent, _finalizeGameModeEvent;
    std::vector<Connection> _connections;
};

/// Listens to the signals itself, from its start, without a controller. It never hears Ending.
class GameModeBehaviour : public Component, public GameModeLink {
public:
    static void Describe(TypeBuilder<GameModeBehaviour> type);

protected:
    void WhenStarted() override { Connect(this); }
    void WhenDestroyed() override { Disconnect(); }
};

}  // namespace QZ::Vorlund::Core
