#include "vorlund-core/game-mode/GameModeLink.h"

#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"

namespace QZ::Vorlund::Core {

void GameModeLink::Describe(TypeBuilder<GameModeLink> type) {
    type.Field("_gameModeBBKey", &GameModeLink::_gameModeBBKey)
        .Field("_isGameModeInjectedCVK", &GameModeLink::_isGameModeInjectedCVK)
        .Field("_isGameModeInitializedCVK", &GameModeLink::_isGameModeInitializedCVK)
        .Field("_isGameModeGreetCVK", &GameModeLink::_isGameModeGreetCVK)
        .Field("_isGameModeRunningCVK", &GameModeLink::_isGameModeRunningCVK)
        .Field("_isGameModeEndedCVK", &GameModeLink::_isGameModeEndedCVK)
        .Field("_injectedGameModeEvent", &GameModeLink::_injectedGameModeEvent)
        .Field("_initializeGameModeEvent", &GameModeLink::_initializeGameModeEvent)
        .Field("_startGameModeEvent", &GameModeLink::_startGameModeEvent)
        .Field("_greetGameModeEvent", &GameModeLink::_greetGameModeEvent)
        .Field("_endGameModeEvent", &GameModeLink::_endGameModeEvent)
        .Field("_finalizeGameModeEvent", &GameModeLink::_finalizeGameModeEvent);
}

void GameModeLink::Connect(const Ref<Tracked>& owner, const GameModePhaseSource& ending) {
    using enum GameModePhase;
    // The signals might be expected to be subscribed before the blackboard is looked up; but the
    // lookup throws when it is not registered, and the handlers would then stay subscribed to
    // assets that outlive the scene, by something that never initialized and never lets go.
    const Ref<IVariableBlackboard> blackboard = GlobalBlackboardKeeper::Get(_gameModeBBKey);
    Disconnect();
    _connections = {{Injected, _injectedGameModeEvent, _isGameModeInjectedCVK},
                    {Initialize, _initializeGameModeEvent, _isGameModeInitializedCVK},
                    {Greet, _greetGameModeEvent, _isGameModeGreetCVK},
                    {Start, _startGameModeEvent, _isGameModeRunningCVK},
                    {Ending, ending.signal, ending.flagKey},
                    {End, _endGameModeEvent, _isGameModeEndedCVK},
                    {Finalize, _finalizeGameModeEvent, {}}};
    // The signals are subscribed with Start before Greet, and the flags looked up after them all.
    for (const GameModePhase phase : {Injected, Initialize, Start, Greet, Ending, End, Finalize}) {
        Connection& connection = _connections[static_cast<int>(phase)];
        connection.handler = {owner, [this, phase] { Receive(phase, false); }};
        if (connection.signal) connection.signal->Register(connection.handler);
    }
    for (Connection& connection : _connections) {
        if (connection.flagKey) connection.flag = connection.flagKey->Get(blackboard);
    }
    Replay(*this);
}

void GameModeLink::Disconnect() {
    for (const Connection& connection : std::exchange(_connections, {})) {
        if (connection.signal) connection.signal->Unregister(connection.handler);
    }
}

void GameModeLink::Replay(GameModeHooks& hooks, std::optional<GameModePhase> leftOut) const {
    for (const Connection& connection : std::vector(_connections)) {
        if (connection.phase != leftOut && connection.flag && connection.flag->Value())
            hooks.Receive(connection.phase, true);
    }
}

void GameModeBehaviour::Describe(TypeBuilder<GameModeBehaviour> type) {
    type.Base<Component>().Base<GameModeLink>();
}

}  // namespace QZ::Vorlund::Core
