/*
 * Runs small actor states that link blackboard variables to one another, to scale, to material
 * properties, to collisions and to running effects. A test starts an actor with the states under
 * test, changes variables through their handles and reads the outcome, often without a step in
 * between because many states react to the change itself. Stopping the actor then shows what a
 * state undoes, leaves behind or no longer follows.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/characters/effects/FloatOperationEffect.h"
#include "game/characters/effects/FloatVariableOperatorComponent.h"
#include "game/tests/support/RigTest.h"

namespace QZ::Game {

namespace {

// Holds one actor and a handle to its Value, which most tests change directly. Tests that need
// another blackboard start their own actor and leave Run aside.
class ValueStatesTest : public RigTest {
protected:
    // Declares the names that the rigs refer to with @test/; a key does not put a variable on a
    // blackboard.
    ValueStatesTest() {
        AddKeys("floatCVK", R"("Value", "Max", "Min", "Share")");
        AddKeys("boolCVK", R"("Flag", "Left")");
        AddKeys("TransformCVK", R"("Shown")");
        AddKeys("ListGameObjectCVK", R"("Filled")");
    }
    // Value starts at 50, well above Max, so limits show at once, and Share starts at -1 to reveal
    // whether anything wrote to it. The text in more adds components to the actor's own object.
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
    // The maximum comes from Max; no minimum is bound, and -3 further down ends at 0.
    EXPECT_EQ(value->Value(), 10);
    EXPECT_EQ(Variable<float>(actor, "Share")->Value(), -1) << "nothing is written at the entry";
    value->SetValue(-3);
    EXPECT_EQ(value->Value(), 0);
    value->SetValue(2.5f);
    // The factor comes before the inversion: 1 - 2.5 / 10 * 2 is 0.5, whereas inverting first
    // would give 1.5.
    EXPECT_EQ(Variable<float>(actor, "Share")->Value(), 0.5f);
    // Lowers the threshold to the value instead of raising the value; being equal is enough for
    // the flag.
    Variable<float>(actor, "Max")->SetValue(2.5f);
    EXPECT_TRUE(Variable<bool>(actor, "Flag")->Value());

    actor->Stop();
    // The clamp has let go by now, so a value far beyond Max stays as written.
    value->SetValue(99);
    EXPECT_EQ(value->Value(), 99);
    EXPECT_TRUE(Variable<bool>(actor, "Left")->Value());
}

TEST_F(ValueStatesTest, AClampStopsHearingTheValueWhileItWritesAndThenHearsItLast) {
    // With no maximum bound, the clamp holds the value at 1.
    Run(R"({"type": "FloatClampState", "_clampedValueCVK": "@test/Value"})");
    std::vector<float> heard;
    // Added after the clamp, so it is second in line for the first change.
    value->onVariableValueChanged().Add({actor, [&](float change) { heard.push_back(change); }});
    value->SetValue(5);
    value->SetValue(7);
    // On 5 the clamp hears first, steps out of the list, writes 1 and rejoins at the back; the
    // listener hears that nested 1 before the 5. On 7 the listener is now ahead, so it hears 7 and
    // then the clamp's 1.
    EXPECT_THAT(heard, testing::ElementsAre(1, 5, 7, 1));
    EXPECT_EQ(value->Value(), 1);
}

TEST_F(ValueStatesTest, ATimerRestartsAtEachEntryButACountdownAddsOnceInItsLife) {
    Run(R"({"type": "TimerState", "_duration": 1}, {"type": "OnEnterSetFloatState", "_floats": {"@test/Share": 3}},
        {"type": "AfterCountdownAddFloatMockState", "_modValueCVK": "@test/Value", "_addedValue": 5, "_timer": 0.5})");
    const auto timer = Find("Active")->GetComponents<IActorState>().at(1);
    for (int entry = 0; entry < 2; ++entry) {
        // The first check falls before the timer's one second and the next after it, at 1.1.
        // Passing both again on the second round takes a timer that starts from zero.
        RunFor(0.9f);
        EXPECT_FALSE(timer->IsFinished());
        RunFor(0.2f);
        EXPECT_TRUE(timer->IsFinished());
        // Enters the states again without stopping the actor first.
        actor->Begin();
    }
    // 50 plus a single 5: each round outlasts the 0.5 second countdown, so adding at each entry
    // would give 60 or more.
    EXPECT_EQ(value->Value(), 55);
    EXPECT_EQ(Variable<float>(actor, "Share")->Value(), 3);
}

TEST_F(ValueStatesTest, ScaleAndFillFollowTheValueWithinTheirBounds) {
    Run(R"({"type": "ScaleWithValueState", "_valueCVK": "@test/Value", "_scaledTransformCVK": "@test/Shown",
         "_curve": [[0, 0, 1, 1], [1, 1, 1, 1]], "_minScale": [1, 1, 1], "_maxScale": [5, 1, 1], "_maxValueVariableCVK": "@test/Max"},
        {"type": "FillMaterialOnGameObjectState", "_fillObjectCVK": "@test/Filled", "_currentCVK": "@test/Value",
         "_maxCVK": "@test/Max", "_minCVK": "@test/Min"})",
        R"({"type": "MeshRenderer"}, {"type": "FillMaterialHandler", "_renderer": "#self", "_lerpFrom": 10, "_lerpTo": 20})");
    // Reads the property block afresh at each call, since the fill changes during the test.
    const auto fill = [&] {
        return Find<Renderer>("Rig")->PropertyBlock().GetFloat(PropertyId("_Lerp"));
    };
    // Value is 50 against a maximum of 10, so both scale and fill are held at their upper bounds.
    EXPECT_THAT(actor->GetTransform()->LocalScale(), IsNear({5, 1, 1}));
    EXPECT_EQ(fill(), 20);
    value->SetValue(4);
    // 4 / 10 on the straight curve is 0.4, and 1 + 0.4 * (5 - 1) is 2.6.
    EXPECT_THAT(actor->GetTransform()->LocalScale(), IsNear({2.6f, 1, 1}));
    // The fill also counts the minimum: (4 - 2) / (10 - 2) is 0.25, a quarter of the way from 10
    // to 20.
    EXPECT_EQ(fill(), 12.5f);
    actor->Stop();
    EXPECT_THAT(actor->GetTransform()->LocalScale(), IsNear({1, 1, 1}));
}

TEST_F(ValueStatesTest, AFillWhoseBoundsMeetAtTheValueShowsItsStart) {
    Run(R"({"type": "FillMaterialOnGameObjectState", "_fillObjectCVK": "@test/Filled", "_currentCVK": "@test/Value",
         "_maxCVK": "@test/Max", "_minCVK": "@test/Min"})",
        R"({"type": "MeshRenderer"}, {"type": "FillMaterialHandler", "_renderer": "#self", "_lerpFrom": 10, "_lerpTo": 20})");
    Variable<float>(actor, "Max")->SetValue(2);
    // Both distance and range are now zero. The result must be the start of the fill, not the
    // outcome of 0 / 0.
    value->SetValue(2);
    EXPECT_EQ(Find<Renderer>("Rig")->PropertyBlock().GetFloat(PropertyId("_Lerp")), 10);
}

TEST_F(ValueStatesTest, AChargeShowsOnItsRendererButAFullOneLooksEmpty) {
    AddKeys("RendererCVK", R"("Skin")");
    // Started without Run, so the fixture's value is not set and the loop looks the variable up
    // itself.
    actor = Begin(Rig(
        R"("@test/Value": 4, "@test/Max": 10, "@test/Min": 2, "@test/Skin": "#self")",
        R"({"type": "ChargingMaterialSetState", "_currentChargeCVK": "@test/Value", "_maxChargeCVK": "@test/Max",
            "_minChargeCVK": "@test/Min", "_characterRendererCVK": "@test/Skin"})",
        R"({"type": "MeshRenderer"}, {"type": "ChargeMaterialHandler", "_renderer": "#self", "_lerpFrom": 10, "_lerpTo": 20})"));
    // 4 lies a quarter of the way from 2 to 10, hence 12.5. A full 10 would come to 20 but has to
    // show the starting 10.
    for (const auto& [charge, shown] : {std::pair{4.0f, 12.5f}, {10.0f, 10.0f}}) {
        Variable<float>(actor, "Value")->SetValue(charge);
        Step();
        EXPECT_EQ(
            actor->GetComponent<Renderer>()->PropertyBlock().GetFloat(PropertyId("_ManualControl")),
            shown);
    }
}

TEST_F(ValueStatesTest, AScaleByValueNeverGoesBelowZeroAndStaysAtTheExit) {
    Run(R"({"type": "ScaleByValueState", "_valueCVK": "@test/Value", "_scaledTransformCVK": "@test/Shown",
         "_valueFactor": 0.1, "_addedBaseValue": 1, "_subtractBaseValue": 3})");
    // 50 * 0.1 + 1 - 3 is 3, on all three axes.
    EXPECT_THAT(actor->GetTransform()->LocalScale(), IsNear({3, 3, 3}));
    // 5 * 0.1 + 1 - 3 is -1.5, which is held at 0 and stays there after the stop.
    value->SetValue(5);
    actor->Stop();
    EXPECT_THAT(actor->GetTransform()->LocalScale(), IsNear({0, 0, 0}));
}

TEST_F(ValueStatesTest, ACollisionSetsTheOwnFlagAndAddsToTheOtherActorIfItHasTheTag) {
    AddKeys("CollisionDetectorCVK", R"("Bumper")");
    AddKeys("HashSetColliderCVK", R"("Ignored")");
    // The actor is the floor that the others fall on. It needs a Value of its own even though the
    // addition goes to whoever hits it.
    actor = Begin(Rig(
        R"("@test/Bumper": "#self", "@test/Flag": false, "@test/Left": false, "@test/Value": 0, "@test/Ignored": [])",
        R"({"type": "OnCollisionEnterSetBoolValueState", "_collisionDetectorCVK": "@test/Bumper", "_booleanCVK": "@test/Flag"},
        {"type": "OnCollisionEnterAddFloatValue", "_collisionDetectorCVK": "@test/Bumper", "_addedFloatCVK": "@test/Value",
         "_value": -7, "_requireTagContainer": true, "_requiredTag": "Soft"},
        {"type": "OnEnterAddColliderState", "_colliderSetCVK": "@test/Ignored", "_colliders": ["#floor"]},
        {"type": "OnEnterSetBoolState", "_booleanCVK": "@test/Left", "_value": true})",
        R"({"type": "BoxCollider", "id": "floor", "size": [9, 1, 9]}, {"type": "CollisionDetector"})"));
    // Drops a tagged actor from height 2 and returns its Value. Only the position goes through
    // fmt; the rest is joined on, so its braces stay single.
    const auto drop = [&](int x, const std::string& tag) {
        return Variable<float>(
            Begin(
                fmt::format(R"("position": [{}, 2, 0],)", x) +
                Rig(R"("@test/Value": 10)", "",
                    R"({"type": "Rigidbody"}, {"type": "SphereCollider"}, {"type": "CollisionDetectable"},
               {"type": "TagContainer", "_tags": [")" +
                        tag + R"("]})")),
            "Value");
    };
    // Both land on the floor, which reaches 4.5 to either side, and are 4 units apart.
    const Var<float> soft = drop(-2, "Soft"), hard = drop(2, "Hard");
    EXPECT_TRUE(Variable<bool>(actor, "Left")->Value());
    EXPECT_TRUE(Variable<SharedSet<Ref<Collider>>>(actor, "Ignored")
                    ->Value()
                    ->Contains(actor->GetComponent<Collider>()));
    // Nothing has touched yet, whereas the two states that act on entry have already done their
    // work.
    EXPECT_FALSE(Variable<bool>(actor, "Flag")->Value());
    RunFor(1);
    EXPECT_TRUE(Variable<bool>(actor, "Flag")->Value());
    // 10 - 7 for the required tag; the other actor hits the floor too but keeps its 10.
    EXPECT_EQ(soft->Value(), 3);
    EXPECT_EQ(hard->Value(), 10);
    EXPECT_EQ(Variable<float>(actor, "Value")->Value(), 0);
}

TEST_F(ValueStatesTest, ACollisionAdderRequiresTheFloatInItsOwnActorToo) {
    AddKeys("CollisionDetectorCVK", R"("Bumper")");
    // The key Value exists, but this blackboard has no variable for it.
    Begin(Rig(R"("@test/Bumper": "#self")",
              R"({"type": "OnCollisionEnterAddFloatValue", "_collisionDetectorCVK": "@test/Bumper",
                  "_addedFloatCVK": "@test/Value", "_value": 1})",
              R"({"type": "CollisionDetector"})"));
    const auto errors = TakeErrors();
    // Stops the test here if there is no error, since errors[0] would then be out of range.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_THAT(errors[0], testing::StartsWith("Key = Value not contained in "));
    EXPECT_THAT(errors[0], testing::EndsWith(" this was a required Get() operation."));
}

TEST_F(ValueStatesTest, EffectsRunOnlyWhileTheirStateDoesAndAreClearedIfItSaysSo) {
    AddKeys("FloatVariableOperatorComponentCVK", R"("Operator")");
    AddContent("test/effects.json",
               R"({"type": "GeneralFloatOperationEffect", "name": "Grow", "Type": "Add",
        "ModifiedCVK": "@test/Value", "DefaultModifier": 1})");
    // Each pass starts a new actor at 0, while the effect is shared content and is added once.
    for (const bool clears : {false, true}) {
        actor = Begin(Rig(
            R"("@test/Value": 0, "@test/Operator": "#self")",
            fmt::format(
                R"({{"type": "FloatVariableOperatorRunningState", "_operatorCVK": "@test/Operator", "_alsoClear": {}}})",
                clears),
            R"({"type": "FloatVariableOperatorComponent"})"));
        value = Variable<float>(actor, "Value");
        Content<FloatOperationEffect>("@test/Grow")
            ->ApplyEffect(actor->GetGameObject(),
                          actor->GetComponent<FloatVariableOperatorComponent>(), actor, actor, {});
        Step(5);
        const float grown = value->Value();
        // One is added per step; the bound of 4 allows the first of the five steps to pass without
        // effect.
        EXPECT_GE(grown, 4);
        actor->Stop();
        Step(5);
        // Five more steps must add nothing in either case. Clearing also takes back what was
        // added.
        EXPECT_EQ(value->Value(), clears ? 0 : grown);
    }
}

}  // namespace

}  // namespace QZ::Game
