#include "engine/render/Renderer.h"
#include "game/tests/support/RigTest.h"

namespace QZ::Game {

namespace {

class ValueStatesTest : public RigTest {
protected:
    ValueStatesTest() {
        AddKeys("floatCVK", R"("Value", "Max", "Min", "Share")");
        AddKeys("boolCVK", R"("Flag", "Left")");
        AddKeys("TransformCVK", R"("Shown")");
        AddKeys("ListGameObjectCVK", R"("Filled")");
    }
    void Run(const std::string& states, const std::string& more = {}) {
        actor = Begin(R"("name": "Rig",)" +
                      Rig(R"("@test/Value": 50, "@test/Max": 10, "@test/Min": 2, "@test/Share": -1,
            "@test/Flag": false, "@test/Left": false, "@test/Shown": "#self", "@test/Filled": ["#self"])",
                          states, more));
        value = Variable<float>(actor, "Value");
    }

    Ref<Actor> actor;
    Var<float> value;
};

TEST_F(ValueStatesTest, AClampAPercentageAndAThresholdFollowOneValueUntilTheyExit) {
    Run(R"({"type": "FloatClampState", "_clampedValueCVK": "@test/Value", "_clampedMaxValueCVK": "@test/Max"},
        {"type": "FloatPercentageState", "_percentageCVK": "@test/Share", "_currentCVK": "@test/Value", "_maxCVK": "@test/Max",
         "_factor": 2, "_isInverse": true},
        {"type": "FloatThresholdSetBoolState", "_valueCVK": "@test/Value", "_thresholdCVK": "@test/Max", "booleanCVK": "@test/Flag"},
        {"type": "OnExitSetBoolState", "_booleanCVK": "@test/Left", "_value": true})");
    EXPECT_EQ(value->Value(), 10);
    EXPECT_EQ(Variable<float>(actor, "Share")->Value(), -1) << "nothing is written at the entry";
    value->SetValue(-3);
    EXPECT_EQ(value->Value(), 0);
    value->SetValue(2.5f);
    EXPECT_EQ(Variable<float>(actor, "Share")->Value(), 0.5f);
    Variable<float>(actor, "Max")->SetValue(2.5f);
    EXPECT_TRUE(Variable<bool>(actor, "Flag")->Value());

    actor->Stop();
    value->SetValue(99);
    EXPECT_EQ(value->Value(), 99);
    EXPECT_TRUE(Variable<bool>(actor, "Left")->Value());
}

TEST_F(ValueStatesTest, ATimerRestartsAtEachEntryButACountdownAddsOnceInItsLife) {
    Run(R"({"type": "TimerState", "_duration": 1}, {"type": "OnEnterSetFloatState", "_floats": {"@test/Share": 3}},
        {"type": "AfterCountdownAddFloatMockState", "_modValueCVK": "@test/Value", "_addedValue": 5, "_timer": 0.5})");
    const auto timer = Find("Active")->GetComponents<IActorState>().at(1);
    for (int entry = 0; entry < 2; ++entry) {
        RunFor(0.9f);
        EXPECT_FALSE(timer->IsFinished());
        RunFor(0.2f);
        EXPECT_TRUE(timer->IsFinished());
        actor->Begin();
    }
    EXPECT_EQ(value->Value(), 55);
    EXPECT_EQ(Variable<float>(actor, "Share")->Value(), 3);
}

TEST_F(ValueStatesTest, ScaleAndFillFollowTheValueWithinTheirBounds) {
    Run(R"({"type": "ScaleWithValueState", "_valueCVK": "@test/Value", "_scaledTransformCVK": "@test/Shown",
         "_curve": [[0, 0, 1, 1], [1, 1, 1, 1]], "_minScale": [1, 1, 1], "_maxScale": [5, 1, 1], "_maxValueVariableCVK": "@test/Max"},
        {"type": "FillMaterialOnGameObjectState", "_fillObjectCVK": "@test/Filled", "_currentCVK": "@test/Value",
         "_maxCVK": "@test/Max", "_minCVK": "@test/Min"})",
        R"({"type": "MeshRenderer"}, {"type": "FillMaterialHandler", "_renderer": "#self", "_lerpFrom": 10, "_lerpTo": 20})");
    const auto fill = [&] {
        return Find<Renderer>("Rig")->PropertyBlock().GetFloat(PropertyId("_Lerp"));
    };
    EXPECT_THAT(actor->GetTransform()->LocalScale(), IsNear({5, 1, 1}));
    EXPECT_EQ(fill(), 20);
    value->SetValue(4);
    EXPECT_THAT(actor->GetTransform()->LocalScale(), IsNear({2.6f, 1, 1}));
    EXPECT_EQ(fill(), 12.5f);
    actor->Stop();
    EXPECT_THAT(actor->GetTransform()->LocalScale(), IsNear({1, 1, 1}));
}

}  // namespace

}  // namespace QZ::Game
