#pragma once

#include "vorlund-core/game-mode/GameModeHooks.h"

namespace QZ::Vorlund::Core {

/// Hears the phases through the controller, from its start until it is destroyed. On starting it
/// catches up with those that have passed, except for Ending.
class SimplexGameModeBehaviour : public Component, public GameModeHooks {
protected:
    /// After it has registered, and after it has unregistered.
    virtual void OnStart() {}
    virtual void OnValidDestroy() {}

    void WhenStarted() override;
    void WhenDestroyed() override;
};

class ExampleSimplexGameModeBehaviour : public SimplexGameModeBehaviour {
    void OnGameModeStart(bool) override { Log::Info("Example : Game mode has started!"); }
    void OnGameModeEnd(bool) override { Log::Info("Example : Game Mode has ended!"); }
};

}  // namespace QZ::Vorlund::Core
