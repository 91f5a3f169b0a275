/*
 * Builds a small actor from JSON text and lets a test drive its states directly. SetUp registers
 * the keys and clips, Load then creates and begins the actor, and Enter, Variable and Quarters
 * work on the actor of the latest Load. Load must therefore come before those calls, except for
 * Quarters, which only moves the current world on.
 */
#pragma once

#include "game/tests/support/GameTest.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// An actor with a player, a solver and a few variables, whose states a test enters by hand.
class AnimatedActorTest : public GameTest {
protected:
    void SetUp() override {
        AddContent("keys/test.json", R"([
            {"type": "boolCVK", "each": ["Busy", "Flag"]}, {"type": "ClipTransitionCVK", "each": ["Clip", "Other"]},
            {"type": "AnimationEventKey", "each": ["Hit", "End", "Miss"]},
            {"type": "KinemixComponentCVK", "name": "Player"}, {"type": "IKCVK", "name": "Aim"},
            {"type": "ActorEventCVK", "name": "OnHit"}, {"type": "ActorCVK", "name": "Owner"},
            {"type": "AnimationEventDispatcherCVK", "name": "Dispatcher"},
            {"type": "AnimationEventDispatcherStateCVK", "name": "Worker"},
            {"type": "Vector3CVK", "each": ["Point", "Source"]}, {"type": "Vector2CVK", "name": "Limit"},
            {"type": "floatCVK", "name": "Radius"}, {"type": "TransformCVK", "name": "Goal"},
            {"type": "GameObjectCVK", "name": "Hand"}])");
        // The two clips put the arm on opposite sides, x = -1 for Rest and x = 1 for Swing, so its
        // position tells which one plays. Only Swing carries events.
        AddContent("clips/test.json", R"({"type": "ClipTransition", "each": [
            {"name": "Rest", "clip": {"type": "AnimationClip", "tracks": {"Arm": {"position": [-1, 0, 0]}}}},
            {"name": "Swing", "clip": {"type": "AnimationClip", "events": [[0.5, "Hit"], [1, "End"]],
                "tracks": {"Arm": {"position": [1, 0, 0]}}}}]})");
    }

    /// `variables` are further members of the blackboard, each followed by a comma.
    void Load(const std::string& components, const std::string& variables = "") {
        // A comma stands before `components`, so it must name at least one. The blackboard starts
        // with Clip on Swing and Other on Rest, and the AimIK starts disabled with weight 0.
        actor =
            LoadObject(
                R"({"name": "Hero", "children": [{"name": "Arm"}, {"name": "Goal"}], "components": [
            {"type": "SimplexActor", "_actorBlackboard": "#self", "_initializeState": "Empty",
             "_beginningState": "Immediate", "_runningState": "Empty", "_stoppingState": "Empty"},
            {"type": "KinemixComponent"},
            {"type": "AimIK", "bones": ["#Arm"], "weight": 0, "enabled": false},
            {"type": "VariableBlackboard", "_dictionary": {)" +
                variables + R"(
                "@keys/Busy": false, "@keys/Flag": false, "@keys/Clip": "@clips/Swing",
                "@keys/Other": "@clips/Rest", "@keys/Player": "#self", "@keys/Aim": "#self"}}, )" +
                components + "]}")
                ->GetComponent<Actor>();
        actor->InitializeIfNot();
        actor->Begin();
    }

    template <class State>
    Ref<State> Enter() {
        // Found by type, so entering twice gives the same component again. The test itself must
        // call CheckoutExit.
        const Ref<State> state = actor->GetComponent<State>();
        state->CheckoutEnter(actor);
        return state;
    }
    template <class Key = boolCVK>
    Var<typename Key::Held> Variable(const std::string& name) {
        return Content<Key>("@keys/" + name)->Get(actor->GetVariableBlackboard());
    }
    // 0.25 is exact in binary, so four ticks add up to exactly 1. `count` must not be negative, as
    // the loop stops only at zero.
    static void Quarters(int count) {
        while (count--) World::Current().Tick(0.25f);
    }

    Ref<Actor> actor;
};

}  // namespace QZ::Game
