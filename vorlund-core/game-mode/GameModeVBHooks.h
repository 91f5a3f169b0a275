/*
 * Ties blackboard work to the phases of a game mode: importing and injecting happen on Injected,
 * pushing on Initialize. The listeners ignore the replay flag, so one that starts after its phase
 * has passed still does its work when it catches up.
 */
#pragma once

// The listeners that run an importer, an injector or a pusher at its phase.
#include "vorlund-core/game-mode/SimplexGameModeBehaviour.h"
#include "vorlund-core/game-mode/VariableBlackboardImporter.h"
#include "vorlund-core/game-mode/VariableBlackboardInjector.h"
#include "vorlund-core/game-mode/VariableBlackboardPusher.h"

namespace QZ::Vorlund::Core {

class GameModeVBImporter : public SimplexGameModeBehaviour {
public:
    static void Describe(TypeBuilder<GameModeVBImporter> type) {
        type.Base<SimplexGameModeBehaviour>().Field("_importer", &GameModeVBImporter::_importer);
    }

private:
    void OnGameModeInjected(bool) override { _importer->ImportVariables(); }

    Ref<VariableBlackboardImporter> _importer;
};

class GameModeVBInjector : public SimplexGameModeBehaviour {
public:
    static void Describe(TypeBuilder<GameModeVBInjector> type) {
        type.Base<SimplexGameModeBehaviour>().Field("_injector", &GameModeVBInjector::_injector);
    }

private:
    // Shares its phase with the importer's listener, so whichever of the two registered first runs
    // first.
    void OnGameModeInjected(bool) override {
        _injector->Inject();
        // Logged once the injection has returned, so an injection that throws leaves no such line.
        Log::Info("Injecting variables...");
    }

    Ref<VariableBlackboardInjector> _injector;
};

class GameModeVBPusher : public SimplexGameModeBehaviour {
public:
    static void Describe(TypeBuilder<GameModeVBPusher> type) {
        type.Base<SimplexGameModeBehaviour>().Field("_pusher", &GameModeVBPusher::_pusher);
    }

private:
    void OnGameModeInitialize(bool) override {
        _pusher->Push();
        Log::Info("Pushing " + Name());
    }

    Ref<VariableBlackboardPusher> _pusher;
};

}  // namespace QZ::Vorlund::Core
