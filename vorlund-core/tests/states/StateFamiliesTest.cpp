#include "vorlund-core/states/SimplexActorState.h"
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
    void OnEnter() override {
        _heat = this->Bind(_heatCVK);
        this->OnChange(_heat, &Cooler::Hear);
    }
    void OnExit() override { _heat->SetValue(0); }
    void Hear(float heat) { Log::Info(fmt::format("heard {}", heat)); }

    Var<float> _heat;
};

class CoolerState : public Cooler<MonoStateComponent> {};
class CoolerAsset : public Cooler<ActorState> {};
class CoolerSimplex : public Cooler<SimplexActorState> {};

class StateFamiliesTest : public StateTest {
protected:
    void SetUp() override {
        types.Add<CoolerState, CoolerAsset>();
        AddContent("keys/test.json", R"({"type": "floatCVK", "name": "Heat"})");
        AddContent("states/test.json",
                   R"({"type": "CoolerAsset", "name": "Cooler", "_heatCVK": "@keys/Heat"})");
        LoadObject(R"({"name": "Hero", "components": [
            {"type": "MonoActor", "_actorBlackboard": "#self"}, {"type": "SceneContext"}, {"type": "GeneralScriptableObjectPool"},
            {"type": "VariableBlackboard", "_dictionary": {"@keys/Heat": 1}},
            {"type": "CoolerState", "_heatCVK": "@keys/Heat"}]})");
        machine.Initialize({}, Find<IScriptableObjectPool>("Hero"));
    }

    ActorStateMachine machine;
};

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

}  // namespace

}  // namespace QZ::Vorlund::Core
