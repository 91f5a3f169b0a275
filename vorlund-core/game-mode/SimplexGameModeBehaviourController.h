#pragma once

#include "vorlund-core/foundation/time/Singletons.h"
#include "vorlund-core/game-mode/GameModeLink.h"
#include "vorlund-core/game-mode/SimplexGameModeBehaviour.h"

namespace QZ::Vorlund::Core {

/// Forwards each phase to every listener, in the order in which they registered. The listeners
/// belong to the world, so they can register before there is a controller, and outlive it.
class SimplexGameModeBehaviourController
    : public NonPersistentSingleton<SimplexGameModeBehaviourController>,
      public GameModeLink,
      public virtual IActionKeyInvokable<> {
public:
    static void Describe(TypeBuilder<SimplexGameModeBehaviourController> type);

    /// Both may be called while a phase is being forwarded, and do nothing the second time.
    static void Register(const Ref<SimplexGameModeBehaviour>& behaviour);
    static void Unregister(const Ref<SimplexGameModeBehaviour>& behaviour);

    void Invoke(const Ref<ActionKey<>>& key) override;

protected:
    void OnInitialize() override { Connect(this, {_endingGameModeEvent, _isGameModeEndingCVK}); }
    void OnValidDestroy() override { Disconnect(); }

    void OnGameModeInjected(bool was) override { Forward(GameModePhase::Injected, was); }
    void OnGameModeInitialize(bool was) override { Forward(GameModePhase::Initialize, was); }
    void OnGameModeGreet(bool was) override { Forward(GameModePhase::Greet, was); }
    void OnGameModeStart(bool was) override { Forward(GameModePhase::Start, was); }
    void OnGameModeEnding(bool was) override { Forward(GameModePhase::Ending, was); }
    void OnGameModeEnd(bool was) override { Forward(GameModePhase::End, was); }
    void OnGameModeFinalize(bool was) override { Forward(GameModePhase::Finalize, was); }

private:
    static void Forward(GameModePhase phase, bool replayed);

    Ref<ActionKey<>> _initializeKey;
    Ref<boolCVK> _isGameModeEndingCVK;
    Ref<EventSignalContainer<>> _endingGameModeEvent;
};

}  // namespace QZ::Vorlund::Core
