/*
 * Applies float effects to an actor whose value starts at 10, with a bank of 100 as the other side
 * of transfers, and checks both the change and its undoing. Effects are content built from JSON,
 * and an operator component on the actor holds them for the object that applied them. Unless a
 * mode is given, an effect acts again at each step while held, and stopping or clearing it takes
 * back the whole sum. Several tests call back into the operator from a change handler, to pin down
 * what happens when effects are removed during their own change.
 */
#include "game/characters/effects/EffectAppliers.h"
#include "game/characters/effects/GeneralFloatOperationPool.h"
#include "game/tests/characters/CharacterTest.h"

namespace QZ::Game {

namespace {

class FloatEffectTest : public CharacterTest {
protected:
    FloatEffectTest() {
        Declare("floatCVK", "modifiedValue", "10");
        Declare("floatCVK", "Bank", "100");
        Declare("floatCVK", "modifyRate", "6");
        Declare("boolCVK", "boolValue");
        Declare("FloatVariableOperatorComponentCVK", "floatOperator", R"("#self")");
        // This key exists but no variable is stored under it, so effects that use it must fall
        // back to their default modifier or go without a transfer.
        AddKeys("floatCVK", R"("Missing")");
    }
    // Names count up from Effect1 in each test, and some tests write "@test/Effect1" out in their
    // JSON, so the order of calls matters there. `fields` must not be empty, because a comma is
    // put before it.
    Ref<GeneralFloatOperationEffect> Effect(const std::string& fields) {
        const std::string name = "Effect" + std::to_string(++_effects);
        AddContent(
            "test/effects.json",
            R"({"type": "GeneralFloatOperationEffect", "ModifiedCVK": "@test/modifiedValue", "name": ")" +
                name + "\"," + fields + "}");
        return Content<GeneralFloatOperationEffect>("@test/" + name);
    }
    // Loads the actor, so any effect that `states` refers to by name has to be created earlier.
    // The Soft tag matters only to the test that filters by tag.
    void Start(const std::string& states = {}) {
        Run(states,
            R"({"type": "FloatVariableOperatorComponent"}, {"type": "TagContainer", "_tags": ["Soft"]})");
        effects = actor->GetComponent<FloatVariableOperatorComponent>();
        effects->StartIfNot();
        applier = CreateGameObject("Applier");
    }
    void Apply(const Ref<GeneralFloatOperationEffect>& effect) {
        effect->ApplyEffect(applier, effects, actor, actor, {});
    }
    float Value() const { return Get("modifiedValue"); }

    Ref<FloatVariableOperatorComponent> effects;
    Ref<GameObject> applier;

private:
    int _effects = 0;
};

TEST_F(FloatEffectTest,
       EachTypeChangesAndTransfersAndRemovalUndoesJustThatSoAScaleNeverPaysItsCounterpart) {
    Start();
    // The modifier is 2, the default, because its key has no variable, and the auxiliary value is
    // 6. AuxDivideAdd gives 10 + 6 / 2 = 13 and AuxMultiplySubtract gives 10 - 6 * 2 = -2. The
    // bank moves by the opposite amount, so Set to 2 pays in 8 and makes 108. Divide and Multiply
    // leave it at 100.
    const std::tuple<std::string, float, float> rows[] = {{"Set", 2, 108},
                                                          {"Add", 12, 98},
                                                          {"Divide", 5, 100},
                                                          {"Multiply", 20, 100},
                                                          {"Subtract", 8, 102},
                                                          {"AuxDivideAdd", 13, 97},
                                                          {"AuxDivideSubtract", 7, 103},
                                                          {"AuxMultiplyAdd", 22, 88},
                                                          {"AuxMultiplySubtract", -2, 112}};
    for (const auto& [type, value, bank] : rows) {
        SCOPED_TRACE(type);
        const auto effect = Effect(
            R"("IsTransfer": true, "TransferModifiedCVK": "@test/Bank", "ModifierCVK": "@test/Missing",
            "DefaultModifier": 2, "AuxCVK": "@test/modifyRate", "Type": ")" +
            type + '"');
        Apply(effect);
        Step();
        EXPECT_EQ(std::pair(Value(), Get("Bank")), std::pair(value, bank));
        // Two more steps repeat the change, so the undo has to return the sum of three
        // applications and not just the last one. AuxDivideAdd, for example, has gone from 10 to
        // 19 by then.
        Step(2);
        effect->StopEffect(applier, effects);
        Step();
        EXPECT_EQ(std::pair(Value(), Get("Bank")), std::pair(10.0f, 100.0f));
    }
}

TEST_F(FloatEffectTest, InstantEffectsRepeatOnOnePooledOperationThatForgetsItsVariables) {
    Start();
    // Instant effects have to work even when the operator is not running.
    effects->StopIfNot();
    Apply(Effect(
        R"("Mode": "Instant", "Type": "Add", "ModifierCVK": "@test/modifyRate", "IsTransfer": true, "TransferModifiedCVK": "@test/Bank")"));
    const auto five = Effect(
        R"("Mode": "Instant", "Type": "Add", "DefaultModifier": 5, "IsTransfer": true, "TransferModifiedCVK": "@test/Missing")");
    // The first effect made 10 + 6 = 16 and took 6 from the bank. These two add 5 each, giving 26,
    // and the bank must stay at 94: a reused operation that still remembered Bank would lower it
    // further. Clearing afterwards takes nothing back.
    Apply(five);
    Apply(five);
    effects->ClearAllEffects();
    EXPECT_EQ(Value(), 26);
    EXPECT_EQ(Get("Bank"), 94);
    EXPECT_EQ(GeneralFloatOperationPool::UnusedOperations().size(), 1);
}

// The effect adds 1 per step and its 0.16 seconds last 10 steps. The first run is cut off after 4
// steps by the restart, which then runs its full 10, and the second applier adds another 10.
// Changes from effects that ran out stay when everything is cleared.
TEST_F(FloatEffectTest, ReapplyingRestartsADurationAndAnotherApplierStacks) {
    Start();
    const auto effect = Effect(
        R"("Mode": "Duration", "Type": "Add", "DefaultModifier": 1, "DefaultDuration": 0.16)");
    Apply(effect);
    Step(4);
    Apply(effect);
    effect->ApplyEffect(CreateGameObject("Other"), effects, actor, actor, {});
    Step(30);
    effects->ClearAllEffects();
    EXPECT_EQ(Value(), 10 + 4 + 10 + 10);
}

TEST_F(FloatEffectTest, EffectsClearedByTheirOwnChangeAreUndoneAndGoNoFurther) {
    Start();
    const std::string drain =
        R"("Type": "Subtract", "DefaultModifier": 4, "IsTransfer": true, "TransferModifiedCVK": "@test/Bank")";
    // Two drains of 4 bring the value from 10 to 2 in the first step. In the second step the first
    // drain reaches -2, and the handler clears both effects in the middle of the update. The
    // second drain must not act any more, and both sides must return to their starting amounts.
    Apply(Effect(drain));
    Apply(Effect(drain));
    Variable<float>(actor, "modifiedValue")
        ->onVariableValueChanged()
        .Add({actor, [this](float value) {
                  if (value <= 0) effects->ClearAllEffects();
              }});
    Step(5);
    EXPECT_EQ(std::pair(Value(), Get("Bank")), std::pair(10.0f, 100.0f));
}

TEST_F(FloatEffectTest, AnEffectIsHeldUntilItsUndoIsHeardAndIsUndoneOnlyOnce) {
    Start();
    const auto effect = Effect(R"("Type": "Add", "DefaultModifier": 5)");
    std::vector<bool> heldDuringUndo;
    Variable<float>(actor, "modifiedValue")
        ->onVariableValueChanged()
        .Add({actor, [&](float value) {
                  // Lets the original change to 15 pass, so the rest of the handler runs only
                  // during the undo. There it asks for removal in both ways again. A second undo
                  // would take the value to 5 and record a third entry.
                  if (value >= 15) return;
                  heldDuringUndo.push_back(effects->HasFloatOperation(applier, effect));
                  effects->ClearAllEffects();
                  effect->StopEffect(applier, effects);
              }});
    for (const bool clear : {false, true}) {
        Apply(effect);
        Step();
        clear ? effects->ClearAllEffects() : effect->StopEffect(applier, effects);
        EXPECT_EQ(Value(), 10);
        EXPECT_FALSE(effects->HasFloatOperation(applier, effect));
    }
    EXPECT_EQ(heldDuringUndo, std::vector({true, true}));
    EXPECT_EQ(GeneralFloatOperationPool::UnusedOperations().size(), 1);
}

// Effects outlive the objects that applied them: two effects adding 1 over three steps make 16,
// and clearing still finds and undoes both.
TEST_F(FloatEffectTest, ClearingUndoesTheEffectsOfAppliersThatHaveGone) {
    Start();
    const auto effect = Effect(R"("Type": "Add", "DefaultModifier": 1)");
    const Ref<GameObject> other = CreateGameObject("Other");
    Apply(effect);
    effect->ApplyEffect(other, effects, actor, actor, {});
    Destroy(applier);
    Destroy(other);
    Step(3);
    EXPECT_EQ(Value(), 16);
    effects->ClearAllEffects();
    Step();
    EXPECT_EQ(Value(), 10);
}

TEST_F(FloatEffectTest, AFlagHoldsEffectsUntilItFallsOrTheStateExits) {
    Effect(R"("Type": "Set", "DefaultModifier": 3)");
    Start(Bound("ApplyFloatEffectsOnBoolValueState", "floatOperator boolValue",
                R"("_effects": ["@test/Effect1"])"));
    // The sequence ends with the flag up, so the Stop below has an active effect to undo.
    for (const bool flag : {false, true, false, true}) {
        Set("boolValue", flag);
        Step();
        EXPECT_EQ(Value(), flag ? 3 : 10);
    }
    actor->Stop();
    EXPECT_EQ(Value(), 10);
}

// The beam has its own modifyRate of 3 while the target's is 6. Expecting 3 shows that the
// modifier is read from the actor that applies the effect, not from the one it changes.
TEST_F(FloatEffectTest, KeysHoldEffectsOnAnotherActorThatHasTheTag) {
    Effect(R"("Type": "Set", "ModifierCVK": "@test/modifyRate")");
    AddKeys("TransformActionKey", R"("Start", "Stop")");
    Start();
    for (const std::string tag : {"Hard", "Soft"}) {
        const auto beam = Begin(Rig(R"("@test/modifyRate": 3)", "",
                                    R"({"type": "ApplyFloatEffectsToOther", "_ownerActor": "#self",
            "_otherActorOperatorCVK": "@test/floatOperator", "_effects": ["@test/Effect1"], "_startKey": "@test/Start",
            "_stopKey": "@test/Stop", "_requiredTag": ")" +
                                        tag + "\"}"))
                              ->GetComponent<ApplyFloatEffectsToOther>();
        beam->Invoke(Content<TransformActionKey>("@test/Start"), actor->GetTransform());
        Step();
        EXPECT_EQ(Value(), tag == "Soft" ? 3 : 10);
        beam->Invoke(Content<TransformActionKey>("@test/Stop"), {});
        EXPECT_EQ(Value(), 10);
    }
}

// The rate is per second: 60 steps make one second, so 10 - 6 = 4. Unlike a held effect, this
// change stays after the state exits, and it must not continue over the last ten steps.
TEST_F(FloatEffectTest, AStateChangesItsOwnFloatBySecondsUntilItExits) {
    Start(Bound("SelfFloatModifyUpdateState", "modifiedValue modifyRate",
                R"("_operation": "Subtract")"));
    Step(60);
    actor->Stop();
    Step(10);
    EXPECT_NEAR(Value(), 4, 0.001);
}

}  // namespace

}  // namespace QZ::Game
