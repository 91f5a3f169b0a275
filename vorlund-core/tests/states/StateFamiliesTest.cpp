/*
 * Runs the same checks on the three families of states: scene components, assets and plain
 * objects. Templates put one behaviour on top of each family's base class, and a shared machine
 * enters and exits the results on the hero. The checks cover how long subscriptions last, exits
 * that throw, and where a state gets its blackboard. The last test covers a state held inside a
 * field.
 */
#include "vorlund-core/states/SimplexActorState.h"
#include "vorlund-core/states/StateField.h"
#include "vorlund-core/tests/support/StateTest.h"

namespace QZ::Vorlund::Core {

namespace {

/// Hears the actor's heat while it is entered, and cools it down as it exits.
template <class Family>
class Cooler : public Family {
public:
    static void Describe(TypeBuilder<Cooler> type) {
        type.template Base<Family>().Field("_heatCVK", &Cooler::_heatCVK);
    }

    Ref<floatCVK> _heatCVK;

private:
    // The variable is bound first, since the subscription is made on it. Nothing here
    // unsubscribes; the base class ends the subscription after the exit step.
    void OnEnter() override {
        _heat = this->Bind(_heatCVK);
        this->OnChange(_heat, &Cooler::Hear);
    }
    // Writes while the subscription still stands, so the state hears its own 0.
    void OnExit() override { _heat->SetValue(0); }
    void Hear(float heat) { Log::Info(fmt::format("heard {}", heat)); }

    Var<float> _heat;
};

// Plain names that content can give as a type, which a template instance does not offer.
class CoolerState : public Cooler<MonoStateComponent> {};
class CoolerAsset : public Cooler<ActorState> {};
class CoolerSimplex : public Cooler<SimplexActorState> {};

/// Fails as it exits.
template <class Family>
class Failing : public Family {
    void OnExit() override { throw std::runtime_error("the exit failed"); }
};

class FailingState : public Failing<MonoStateComponent> {};
class FailingAsset : public Failing<ActorState> {};

class StateFamiliesTest : public StateTest {
protected:
    void SetUp() override {
        // The simplex variants are absent because the tests create them directly and never load
        // them from content.
        types.Add<CoolerState, CoolerAsset, FailingState, FailingAsset>();
        AddContent("keys/test.json", R"({"type": "floatCVK", "name": "Heat"})");
        AddContent("states/test.json",
                   R"([{"type": "CoolerAsset", "name": "Cooler", "_heatCVK": "@keys/Heat"},
                       {"type": "FailingAsset", "name": "Failing"}])");
        LoadObject(R"({"name": "Hero", "components": [
            {"type": "MonoActor", "_actorBlackboard": "#self"}, {"type": "SceneContext"}, {"type": "GeneralScriptableObjectPool"},
            {"type": "VariableBlackboard", "_dictionary": {"@keys/Heat": 1}},
            {"type": "CoolerState", "_heatCVK": "@keys/Heat"}, {"type": "FailingState"}]})");
        machine.Initialize({}, Find<IScriptableObjectPool>("Hero"));
    }

    ActorStateMachine machine;
};

// In each round 5 is heard on entry, the exit step writes 0 and hears it, and the 7 written after
// the exit goes unheard. The 5 is a real change every time: the variable holds 1 at first and 7
// after a round.
TEST_F(StateFamiliesTest, WhatAStateSubscribedIsHeardThroughItsExitStepAndNotAfter) {
    CoolerSimplex simplex;
    simplex._heatCVK = Content<floatCVK>("@keys/Heat");
    const Ref<Actor> hero = Find<Actor>("Hero");
    const Var<float> heat = hero->GetVariableBlackboard()->Get<float>("Heat");
    const struct {
        const char* family;
        StateRef state;
    } cases[] = {{"component", Find<CoolerState>("Hero")},
                 {"asset", Content<ActorState>("@states/Cooler")},
                 {"plain object", &simplex}};
    // Discards what was logged before the first round.
    Trace();
    for (const auto& [family, state] : cases) {
        SCOPED_TRACE(family);
        machine.Start(hero, state);
        heat->SetValue(5);
        machine.Finish();
        heat->SetValue(7);
        EXPECT_EQ(Trace(), "heard 5 heard 0");
    }
}

// The exception must not escape from SetState or keep the machine in the failing state: its
// message is logged once and the next state is entered.
TEST_F(StateFamiliesTest, AnExitStepThatFailsIsLoggedAndTheStateStillExits) {
    Failing<SimplexActorState> simplex;
    SimplexEmptyState next;
    const struct {
        const char* family;
        StateRef state;
    } cases[] = {{"component", Find<FailingState>("Hero")},
                 {"asset", Content<ActorState>("@states/Failing")},
                 {"plain object", &simplex}};
    for (const auto& [family, state] : cases) {
        SCOPED_TRACE(family);
        machine.Start(Find<Actor>("Hero"), state);
        // Asks the machine which state it runs, so the later check holds even if that is not the
        // instance passed in.
        const StateRef entered = machine.CurrentState();
        machine.SetState(&next);
        EXPECT_THAT(TakeErrors(), ElementsAre("the exit failed"));
        EXPECT_FALSE(entered->IsRunning());
        EXPECT_EQ(machine.CurrentState(), &next);
        // Leaves the machine stopped, so the next family can start it again.
        machine.Finish();
    }
}

// Both states are entered directly, without a machine. Once the actor finishes, the asset finds no
// blackboard through it, while the component still returns the one it had.
TEST_F(StateFamiliesTest, AnAssetReadsItsActorsBlackboardAtEachReadWhereAComponentKeepsItsOwn) {
    const Ref<Actor> hero = Find<Actor>("Hero");
    hero->InitializeIfNot();
    const Ref<IVariableBlackboard> blackboard = hero->GetVariableBlackboard();
    const auto component = Find<CoolerState>("Hero");
    const auto asset = Content<CoolerAsset>("@states/Cooler");
    component->CheckoutEnter(hero);
    asset->CheckoutEnter(hero);
    hero->Finish();
    EXPECT_EQ(component->GetVariableBlackboard(), blackboard);
    EXPECT_FALSE(asset->GetVariableBlackboard());
}

TEST_F(StateFamiliesTest, AStateFieldReadsTheStateThatItHoldsInPlaceBackFromItsPair) {
    StateField field;
    const auto held = MakeShared<SimplexEmptyState>(true, "Held");
    field.InterfaceState = held;
    field.SerializeInterfaceState();
    // Changing the original after serializing tells a copy from a shared object: the state read
    // back must still say "Held".
    held->EmptyName = "Changed";
    field.DeserializeInterfaceState();
    const auto back = StateRef(field.InterfaceState).As<SimplexEmptyState>();
    ASSERT_TRUE(back);
    EXPECT_NE(back, StateRef(held));
    EXPECT_EQ(back->EmptyName, "Held");
    back->CheckoutEnter(Find<Actor>("Hero"));
    EXPECT_TRUE(back->IsFinished());
}

}  // namespace

}  // namespace QZ::Vorlund::Core
