/*
 * Checks that bars, texts and images keep in step with game state. The fixture builds a hero whose
 * values live on a global blackboard; a signal starts the displays, and a value then written to
 * the blackboard must show in a slider, a fill amount or a text. StartRequested binds the displays
 * that read the stage, and after Finalize the health bar no longer follows. The hero's health
 * starts at 25 between 0 and 100, and the expected fractions of the health bars rest on that.
 */
#include "engine/graph/Blackboard.h"
#include "engine/inject/Context.h"
#include "game/interface/hud/Bars.h"
#include "game/tests/support/InterfaceTest.h"

namespace QZ::Game {

namespace {

class DisplaysTest : public InterfaceTest {
protected:
    DisplaysTest() {
        // Displays reach the hero in two lookups, first the global Stage blackboard and then its
        // Hero entry, so both live on the same object here. ShockCharge has 0 for both of its
        // bounds, a range in which (value - min) / (max - min) would divide by zero.
        LoadObjects(R"([{"extends": "@templates/LevelServices", "children": [
            {"name": "Hero", "components": [
                {"type": "MonoActor", "_actorBlackboard": "#self", "_initializeOnAwake": true},
                {"type": "VariableBlackboard", "_isGlobal": true, "_blackboardKey": "@keys/Stage", "_dictionary": {
                    "@keys/Hero": "#self", "@keys/Level": 4,
                    "@keys/Health": 25, "@keys/HealthMin": 0, "@keys/HealthMax": 100,
                    "@keys/ShockCharge": 0, "@keys/ShockChargeMin": 0, "@keys/ShockChargeMax": 0}}]}]}])");
        Step();
        hero = Find<Actor>("Hero")->GetVariableBlackboard();
    }

    // One frame passes before the signal and none after it, so without a further step a test sees
    // just what the listeners do during the raise itself.
    void Raise(const std::string& signal) {
        Step();
        Content<EventSignalContainer<>>("@signals/" + signal)->Raise();
    }
    void SetHealth(float health) { hero->Get<float>("Health")->SetValue(health); }

    Ref<IVariableBlackboard> hero;
};

TEST_F(DisplaysTest, TheHudFollowsTheHeroTheLevelAndTheCoins) {
    LoadInterface();
    Raise("StartRequested");
    Request("OpenPanel", "Hud");
    Settle();
    const auto width = [&](const char* bar, const char* part) {
        return Within(bar, part)->GetComponent<RectTransform>()->Size().x;
    };
    // Health 25 between 0 and 100 fills a quarter of the track.
    EXPECT_FLOAT_EQ(width("HealthBar", "Fill"), width("HealthBar", "Track") / 4);
    EXPECT_EQ(width("ChargeBar", "Fill"), 0) << "equal bounds";
    EXPECT_TRUE(Shows(Find("Hint")));

    hero->Get<float>("HealthMax")->SetValue(50);
    // With the upper bound at 50 the same health gives 25 / 50. No step comes between, so the
    // slider has to follow within the change itself.
    EXPECT_EQ(Find<Slider>("HealthBar")->Value(), 0.5f);
    // The level text reads the game's own blackboard; the hero's Level stays at 4 and must not
    // appear.
    game->GetComponent<Blackboard>()->FindVariable("Level")->SetValue(Any(3));
    inventory->AddItem("Item=Coin", 70);
    Step(2);
    EXPECT_EQ(TextIn("Hud", "LevelNumber"), "LEVEL 3");
    EXPECT_EQ(TextIn("Hud", "CoinCount"), "70");

    Raise("Start");
    Raise("Finalize");
    SetHealth(0);
    // A bar still bound would drop to 0 with the health, so the old 0.5 shows that it let go of
    // the hero.
    EXPECT_EQ(Find<Slider>("HealthBar")->Value(), 0.5f);
}

TEST_F(DisplaysTest, ASmoothBarMovesOneStepForEachChange) {
    const auto image = LoadObject(R"({"components": [{"type": "Image"},
        {"type": "GameModeActorValueSliderDisplay", "_mode": "ImageFill", "_image": "#self",
         "_inverse": true, "_lerpToValue": true, "_lerpSpeed": 12,
         "_useGlobalBlackboard": true, "_blackboardKey": "@keys/Stage", "_actorCVK": "@keys/Hero",
         "_currentCVK": "@keys/Health", "_minCVK": "@keys/HealthMin", "_maxCVK": "@keys/HealthMax"}]})")
                           ->GetComponent<Image>();
    Raise("StartRequested");
    // The first value is shown whole, without easing: inverted, 1 - 25 / 100 = 0.75.
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.75f);
    SetHealth(100);
    Settle();
    // Full health makes the inverted target 0. A step covers a fifth of the distance, so 0.75 -
    // 0.2 * 0.75 = 0.6. Settling brings it no closer, because a step belongs to a change of value
    // and not to a frame.
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.6f);
}

TEST_F(DisplaysTest, ABarWithEqualBoundsShowsEmptyAndMovesOnOnceTheyDiffer) {
    // The image starts full, so a fill of 0 later on can only have been written by the display.
    const auto image = LoadObject(R"({"components": [{"type": "Image", "fillAmount": 1},
        {"type": "GameModeActorValueSliderDisplay", "_mode": "ImageFill", "_image": "#self",
         "_lerpToValue": true, "_lerpSpeed": 12,
         "_useGlobalBlackboard": true, "_blackboardKey": "@keys/Stage", "_actorCVK": "@keys/Hero",
         "_currentCVK": "@keys/ShockCharge", "_minCVK": "@keys/ShockChargeMin", "_maxCVK": "@keys/ShockChargeMax"}]})")
                           ->GetComponent<Image>();
    Raise("StartRequested");
    EXPECT_EQ(image->FillAmount(), 0);
    // This change alone leaves the target at 0 / 10, so the bar stays empty. The charge of 5 then
    // makes the target 0.5, and one step of a fifth gives 0.1.
    hero->Get<float>("ShockChargeMax")->SetValue(10);
    hero->Get<float>("ShockCharge")->SetValue(5);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.1f);
}

TEST_F(DisplaysTest, ASmoothBarStartedTwiceStillMovesOneStepForEachChange) {
    const auto image = LoadObject(R"({"components": [{"type": "Image"},
        {"type": "GameModeActorValueSliderDisplay", "_mode": "ImageFill", "_image": "#self",
         "_inverse": true, "_lerpToValue": true, "_lerpSpeed": 12,
         "_useGlobalBlackboard": true, "_blackboardKey": "@keys/Stage", "_actorCVK": "@keys/Hero",
         "_currentCVK": "@keys/Health", "_minCVK": "@keys/HealthMin", "_maxCVK": "@keys/HealthMax"}]})")
                           ->GetComponent<Image>();
    Raise("StartRequested");
    // Start comes on top of StartRequested. Were the bar bound twice, a single change would move
    // it two steps, from 0.75 over 0.6 to 0.48.
    Raise("Start");
    SetHealth(100);
    Settle();
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.6f);
}

TEST_F(DisplaysTest, TextsBindAtStartAndABrokenOneDoesNotStopTheOthers) {
    // The broken text is the first child, ahead of the two that must still bind. It asks for a
    // blackboard key, Purse, that the fixture gives to no blackboard.
    LoadObject(R"({"children": [
        {"name": "Broken", "components": [{"type": "GameModeBlackboardValueText",
            "_blackboardKey": "@keys/Purse", "_variableKey": "@keys/Coins"}]},
        {"name": "Number", "components": [{"type": "Text"}, {"type": "GameModeBlackboardIntText", "_text": "#self",
            "_blackboardKey": "@keys/Stage", "_variableKey": "@keys/Level", "_prefix": "<", "_suffix": ">", "_addition": 1}]},
        {"name": "Value", "components": [{"type": "Text"}, {"type": "GameModeBlackboardValueText", "_text": "#self",
            "_blackboardKey": "@keys/Stage", "_variableKey": "@keys/Health"}]}]})");
    Raise("StartRequested");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Purse")));
    // The addition is applied to the number before the prefix and suffix go round it: 4 + 1
    // between the brackets.
    EXPECT_EQ(Find<Text>("Number")->text, "<5>");
    SetHealth(2.5f);
    EXPECT_EQ(Find<Text>("Value")->text, "2.5");
}

// Health is a key of decimals, and the mismatch has to surface while the object loads, in an error
// that names the field. A type that accepts the key is recorded as a failure without ending the
// loop, so the other type is still tried.
TEST_F(DisplaysTest, AWholeNumberTextTakesOnlyAWholeNumberKey) {
    for (const char* type : {"GameModeBlackboardIntText", "IndexVariableTextDisplayer"}) {
        try {
            LoadObject(fmt::format(
                R"({{"components": [{{"type": "{}", "_variableKey": "@keys/Health"}}]}})", type));
            ADD_FAILURE() << type << " took a key of decimals";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("_variableKey")) << type;
        }
    }
}

TEST_F(DisplaysTest, AnImageBlinksFromEndingToEnd) {
    const auto image = LoadObject(R"({"components": [{"type": "Image"},
        {"type": "ImageEndingBlinkAnimation", "_image": "#self", "_toColor": "#000000"}]})")
                           ->GetComponent<Image>();
    Raise("Ending");
    RunFor(0.5f);
    EXPECT_LT(image->color.r, 0.05f);
    RunFor(0.4f);
    Raise("End");
    // End comes in the middle of a blink, and the image must keep the colour it has then, not run
    // on to either end of the blink.
    const Color last = image->color;
    EXPECT_GT(last.r, 0.5f);
    Settle();
    EXPECT_EQ(image->color, last);
}

TEST_F(DisplaysTest, AnImageThatHeardEndingTwiceStillStopsAtEnd) {
    const auto image = LoadObject(R"({"components": [{"type": "Image"},
        {"type": "ImageEndingBlinkAnimation", "_image": "#self", "_toColor": "#000000"}]})")
                           ->GetComponent<Image>();
    Raise("Ending");
    RunFor(0.2f);
    // If the second Ending started another blink and lost hold of the first, one End would leave a
    // blink running and the colour would still change while settling.
    Raise("Ending");
    RunFor(0.3f);
    Raise("End");
    const Color last = image->color;
    Settle();
    EXPECT_EQ(image->color, last);
}

TEST_F(DisplaysTest, ABarFindsItsActorInTheRegistry) {
    AddContent("keys/test.json", R"({"type": "GameObjectKey", "name": "Watched"})");
    LoadObject(R"({"name": "Gauge", "components": [
        {"type": "SceneContext"}, {"type": "ModelGameObjectRegistryInstaller"}, {"type": "Slider"},
        {"type": "TypeActorPercentageDisplayer", "_key": "@keys/Watched", "_slider": "#self", "_min": 20,
         "_currentCVK": "@keys/Health", "_maxCVK": "@keys/HealthMax"}]})");
    const auto gauge = Find<TypeActorPercentageDisplayer>("Gauge");
    // Nothing is registered under Watched yet, so this attempt fails with an error naming the key.
    // The later call shows that a failed attempt does not block a new one.
    gauge->Initialize();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Watched")));

    Find<Context>("Gauge")->Container()->Resolve<IModelGameObjectRegistry>()->Register(
        Content<GameObjectKey>("@keys/Watched"), Find("Hero"));
    gauge->Initialize();
    SetHealth(60);
    // The lower bound is the fixed 20, the upper one the hero's HealthMax: (60 - 20) / (100 - 20)
    // = 0.5.
    EXPECT_EQ(Find<Slider>("Gauge")->Value(), 0.5f);
}

}  // namespace

}  // namespace QZ::Game
