/*
 * Supplies the shared ground for tests of the game mode phases: content for the keys and signals,
 * a global blackboard with the flags, and a way to reach a phase. The constructor registers the
 * content first, because the loaded blackboard refers to it by name. A test then loads a
 * controller or behaviour wired to the same keys and calls Reach for one phase after another.
 */
#pragma once

#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"
#include "vorlund-core/game-mode/SimplexGameModeBehaviourController.h"
#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

/// The phases' signals and flags, and the means to play through them as a level's graph does.
class GameModeTest : public CoreTest {
protected:
    // The order is that of play, and tests loop over it. Finalize has a signal but no flag.
    static constexpr const char* Phases[] = {"Injected", "Initialize", "Greet",   "Start",
                                             "Ending",   "End",        "Finalize"};
    /// All that the controller and the older behaviour have in common.
    static constexpr const char* Wiring = R"("_gameModeBBKey": "@keys/GameMode",
        "_isGameModeInjectedCVK": "@keys/Injected", "_injectedGameModeEvent": "@signals/Injected",
        "_isGameModeInitializedCVK": "@keys/Initialize", "_initializeGameModeEvent": "@signals/Initialize",
        "_isGameModeGreetCVK": "@keys/Greet", "_greetGameModeEvent": "@signals/Greet",
        "_isGameModeRunningCVK": "@keys/Start", "_startGameModeEvent": "@signals/Start",
        "_isGameModeEndedCVK": "@keys/End", "_endGameModeEvent": "@signals/End",
        "_finalizeGameModeEvent": "@signals/Finalize")";

    GameModeTest() {
        AddContent("keys/phases.json", R"([
            {"type": "boolCVK", "each": ["Injected", "Initialize", "Greet", "Start", "Ending", "End"]},
            {"type": "BlackboardKey", "each": ["GameMode", "Services"]},
            {"type": "ActionKey", "each": ["Go", "Other"]}])");
        AddContent("signals/phases.json", R"({"type": "EventSignalContainer",
            "each": ["Injected", "Initialize", "Greet", "Start", "Ending", "End", "Finalize"]})");
        flags = LoadObject(R"({"name": "Flags", "components": [{"type": "VariableBlackboard",
            "_isGlobal": true, "_globalAtAwake": true, "_blackboardKey": "@keys/GameMode", "_dictionary": {
            "@keys/Injected": false, "@keys/Initialize": false, "@keys/Greet": false,
            "@keys/Start": false, "@keys/Ending": false, "@keys/End": false}}]})")
                    ->GetComponent<IVariableBlackboard>();
    }

    // Ending is wired here and not in the shared part, since the older behaviour has no such
    // phase. With false, the controller waits until it is invoked with the key Go.
    Ref<SimplexGameModeBehaviourController> LoadController(bool initializeASAP = true) {
        return LoadObject(fmt::format(R"({{"name": "Controller", "components": [{{
            "type": "SimplexGameModeBehaviourController", "_initializeASAP": {}, "_initializeKey": "@keys/Go",
            "_isGameModeEndingCVK": "@keys/Ending", "_endingGameModeEvent": "@signals/Ending", {}}}]}})",
                                      initializeASAP, Wiring))
            ->GetComponent<SimplexGameModeBehaviourController>();
    }

    void Reach(const std::string& phase) {
        // The flag goes up before the signal, so that a behaviour which registers while the signal
        // is being handled already finds the phase reached and can catch up.
        if (phase != "Finalize") flags->Get<bool>(phase)->SetValue(true);
        Content<EventSignalContainer<>>("@signals/" + phase)->Raise();
    }

    Ref<IVariableBlackboard> flags;
};

}  // namespace QZ::Vorlund::Core
