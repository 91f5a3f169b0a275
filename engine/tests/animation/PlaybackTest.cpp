/*
 * Plays short clips on a small body and compares poses, fields, events and root motion with values
 * worked out by hand. SetUp adds the clips, transitions and the Body template; each playback test
 * then calls Load before Play, because Play goes through the player that Load finds. Time moves
 * only when a test ticks the world, mostly in quarter seconds. Names passed to Hear end up in one
 * shared list, in the order they were raised.
 */
#include "engine/animation/KinemixComponent.h"
#include "engine/tests/support/WorldTest.h"

namespace QZ::Vorlund::Engine {

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Gives clips a number and a colour to animate, and collects the events that carry a number;
// events with a name go to callbacks instead.
struct Lamp : Component, IAnimationEventListener {
    static void Describe(TypeBuilder<Lamp> type) {
        type.Base<Component>().Field("glow", &Lamp::glow).Field("tint", &Lamp::tint);
    }
    void WhenAnimationEvent(int id) override { ids.push_back(id); }

    float glow = 0;
    Color tint;
    std::vector<int> ids;
};

class PlaybackTest : public WorldTest {
protected:
    void SetUp() override {
        types.Add<Lamp>();
        // A "position" track replaces the bone's position, while "offset" adds to it: Hand rests
        // at (0, 0, 1), so Reach takes it to (8, 0, 1). The track with the empty name addresses
        // the animated object itself.
        AddContent("clips/test.json", R"([
            {"type": "AnimationClip", "each": [
                {"name": "Left", "tracks": {"Hand": {"position": [-4, 0, 0]}}},
                {"name": "Right", "tracks": {"Hand": {"position": [4, 0, 0]}}},
                {"name": "Up", "tracks": {"Hand": {"position": [0, 4, 0]}}}]},
            {"type": "ClipTransition", "fadeDuration": 0.5, "each": [
                {"name": "Hold", "clip": "@clips/Left"},
                {"name": "Reach", "clip": {"type": "AnimationClip", "linear": true,
                    "events": [[0, "Start"], [0.5, "Hit"], [0.5, 12], [1, "End"]],
                    "tracks": {"Hand": {"offset": [[0, 0], [1, [8, 0, 0]]]},
                        "": {"Lamp.glow": [[0, 0], [1, 2]], "Lamp.tint": [[0, "#000000"], [1, "#ff0000"]]}}}},
                {"name": "Wave", "clip": {"type": "AnimationClip", "loop": true, "length": 1,
                    "events": [[0.25, "Hit"]],
                    "tracks": {"Arm": {"rotation": [[0, [0, 10, 0]], [0.5, [0, 50, 0]]]}}}},
                {"name": "Dash", "speed": 2, "clip": {"type": "AnimationClip", "length": 1,
                    "tracks": {"": {"velocity": [0, 0, 3]}}}}]},
            {"type": "LinearMixerTransition", "name": "Line",
             "clips": [[3, "@clips/Up"], [0, "@clips/Left"], [2, "@clips/Right"]]},
            {"type": "MixerTransition2D", "name": "Plane",
             "clips": [[[-1, 0], "@clips/Left"], [[1, 0], "@clips/Right"], [[0, 1], "@clips/Up"]]},
            {"name": "Body", "components": [{"type": "Lamp"}],
             "children": [{"name": "Arm", "children": [{"name": "Hand", "position": [0, 0, 1]}]}]}])");
    }

    void Load(const std::string& component = R"({"type": "KinemixComponent"})") {
        body = LoadObject(R"({"name": "Body", "extends": "@clips/Body", "components": [)" +
                          component + "]}");
        player = body->GetComponent<KinemixComponent>();
    }
    Ref<KinemixState> Play(const std::string& name) {
        return player->PlayFromStart(Content<KinemixTransition>("@clips/" + name));
    }
    // A name that the clip has no event for throws KeyNotFoundError.
    void Hear(const Ref<KinemixState>& state, const std::string& name) {
        state->Events()->AddCallback(name, [this, name] { heard.push_back(name); });
    }
    // A quarter is exact in binary floating point, so sums of ticks can be compared with
    // EXPECT_EQ.
    static void Quarters(int count) {
        while (count--) World::Current().Tick(0.25f);
    }
    Vector3 Hand() { return Find<Transform>("Body/Arm/Hand")->LocalPosition(); }
    float ArmAngle() { return Find<Transform>("Body/Arm")->LocalEulerAngles().y; }

    Ref<GameObject> body;
    Ref<KinemixComponent> player;
    std::vector<std::string> heard;
};

TEST_F(PlaybackTest, AClipDrivesBonesAndFieldsRaisesEachEventOnceAndHoldsItsEnd) {
    Load();
    const Ref<KinemixState> state = Play("Reach");
    for (const char* name : {"Start", "Hit", "End"}) Hear(state, name);
    EXPECT_THROW(Hear(state, "Miss"), KeyNotFoundError);
    // A quarter of the one-second clip: 8 / 4 = 2 for the hand, 2 / 4 = 0.5 for the glow and 0.25
    // for red.
    Quarters(1);
    const Ref<Lamp> lamp = body->GetComponent<Lamp>();
    EXPECT_EQ(Hand(), Vector3(2, 0, 1));
    EXPECT_EQ(lamp->glow, 0.5f);
    EXPECT_EQ(lamp->tint, (Color{0.25f, 0, 0, 1}));
    // Runs to 2.25 seconds, well past the end, where a clip that does not loop must hold its pose
    // and stay quiet.
    Quarters(8);
    EXPECT_EQ(Hand(), Vector3(8, 0, 1));
    EXPECT_THAT(heard, ElementsAre("Start", "Hit", "End"));
    EXPECT_THAT(lamp->ids, ElementsAre(12));

    heard.clear();
    // A jump in time does not raise the events it passes, so only End, which the next tick
    // crosses, is heard. The callbacks added before the replay still apply.
    Play("Reach")->SetNormalizedTime(0.99f);
    Quarters(1);
    EXPECT_THAT(heard, ElementsAre("End"));
}

TEST_F(PlaybackTest, ALoopEasesBackToItsFirstKeyAndRepeatsItsEvents) {
    Load();
    const Ref<KinemixState> state = Play("Wave");
    Hear(state, "Hit");
    // The keys are 10 at 0 and 50 at 0.5 seconds. From there the angle returns to 10 at the end of
    // the second, with 30 halfway in both directions.
    for (const float angle : {30, 50, 30, 10, 30}) {
        Quarters(1);
        EXPECT_NEAR(ArmAngle(), angle, 0.01);
    }
    state->SetSpeed(0.5f);
    Quarters(1);
    // At half speed the clip gets to 0.375 of its loop, three quarters of the way between the
    // keys. Easing makes that 0.84375, and 10 + 40 * 0.84375 = 43.75; a linear track would give
    // 40.
    EXPECT_NEAR(ArmAngle(), 43.75f, 0.01);
    state->SetSpeed(12);
    Quarters(1);
    // One tick now covers three seconds, from 1.375 to 4.375, and crosses the event at 2.25, 3.25
    // and 4.25. With the two heard earlier that makes five.
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(PlaybackTest, AFadeBlendsSilencesTheOldClipAndRestsWhatIsNoLongerAnimated) {
    Load();
    Hear(Play("Reach"), "Hit");
    Quarters(1);
    Play("Hold");
    Quarters(1);
    // The old clip runs on during the fade: at 0.5 seconds it has the hand at (4, 0, 1), and half
    // of that with half of (-4, 0, 0) is (0, 0, 0.5). It passes Hit on the way, but silently.
    EXPECT_EQ(Hand(), Vector3(0, 0, 0.5f));
    Quarters(1);
    EXPECT_EQ(Hand(), Vector3(-4, 0, 0));
    // Hold has no track for the glow, so it falls back to its value at rest.
    EXPECT_EQ(body->GetComponent<Lamp>()->glow, 0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(PlaybackTest, AReplayFadesFromItsOwnPoseAndACallbackCanInterruptTheRestOfAFrame) {
    Load();
    const Ref<KinemixState> state = Play("Reach");
    Quarters(4);
    EXPECT_EQ(Play("Reach"), state);
    Quarters(1);
    // The fade is half done: the old pose at 8 and the restarted clip at 2 average to 5.
    EXPECT_EQ(Hand().x, 5);

    state->Events()->SetCallback("Hit", [this] { Play("Hold"); });
    Hear(state, "End");
    // At this speed one tick spans two seconds and would raise both Hit and End; the callback on
    // Hit plays another clip, which must drop End.
    state->SetSpeed(8);
    Quarters(2);
    EXPECT_TRUE(heard.empty());
}

TEST_F(PlaybackTest, MixersWeighTheirClipsByTheParameter) {
    Load();
    const Ref<LinearMixerState> line = Play("Line").As<LinearMixerState>();
    // The clips are listed out of order on purpose of the lookup by threshold. At 0.5 the
    // parameter is a quarter of the way from 0 to 2, so x is -4 + 8 / 4 = -2; values beyond the
    // outer thresholds take the outer clip.
    for (const auto& [parameter, hand] : std::vector<std::pair<float, Vector3>>{
             {-1, {-4, 0, 0}}, {0.5f, {-2, 0, 0}}, {2.5f, {2, 2, 0}}, {9, {0, 4, 0}}}) {
        line->SetParameter(parameter);
        Step();
        EXPECT_EQ(Hand(), hand) << parameter;
    }
    const Ref<MixerState2D> plane = Play("Plane").As<MixerState2D>();
    // (0, -1) is equally far from Left and Right, which cancel out, and Up adds nothing.
    for (const auto& [parameter, hand] : std::vector<std::pair<Vector2, Vector3>>{
             {{-1, 0}, {-4, 0, 0}}, {{0, 7}, {0, 4, 0}}, {{0, -1}, {0, 0, 0}}}) {
        plane->SetParameter(parameter);
        Quarters(2);
        EXPECT_EQ(Hand(), hand);
    }
}

TEST_F(PlaybackTest, RootMotionMovesTheObjectUntilTheClipEnds) {
    Load();
    Play("Dash");
    RunFor(2);
    // Double speed covers 6 units a second for half a second, making 3. Motion that went on for
    // the whole run would give 12.
    EXPECT_NEAR(body->GetTransform()->Position().z, 3, 0.11);
}

TEST_F(PlaybackTest, AnObjectThatComesBackDoesNotFadeFromItsLastPose) {
    Load();
    Play("Reach");
    Quarters(4);
    body->SetActive(false);
    body->SetActive(true);
    Play("Hold");
    Step();
    // Hold normally fades in over half a second, so being at -4 after one step shows that the fade
    // was skipped.
    EXPECT_EQ(Hand().x, -4);
}

TEST_F(PlaybackTest, AControllerFollowsTriggersAndEndsAndRebindsToNewBones) {
    // The second rule has no trigger and is taken when Reach has ended.
    Load(R"({"type": "Animator", "controller": {"type": "AnimatorController",
        "states": {"Idle": "@clips/Hold", "Busy": "@clips/Reach"},
        "rules": [{"to": "Busy", "trigger": "Go"}, {"from": "Busy", "to": "Idle"}]}})");
    const Ref<Animator> animator = body->GetComponent<Animator>();
    Quarters(1);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetTrigger("Go");
    Quarters(4);
    EXPECT_EQ(Hand().x, 8);
    Quarters(4);
    EXPECT_EQ(Hand().x, -4);

    // Playback must survive a step with the bone gone; Rebind then finds the new one by its name.
    DestroyImmediate(Find("Body/Arm/Hand"));
    Step();
    CreateGameObject("Hand", Find<Transform>("Body/Arm"));
    animator->Rebind();
    Step();
    EXPECT_EQ(Hand().x, -4);
}

TEST_F(PlaybackTest, MistakesInAClipAreReportedTogether) {
    // Holds four mistakes: two misspelt names, key times that go from 1 back to 0.5, and an event
    // at 2 in a clip of length 1.
    AddContent("clips/bad.json", R"({"type": "AnimationClip", "name": "Bad", "length": 1,
        "events": [[2, "Late"]], "tracks": {"Arm": {
            "rotaton": 0, "Lamp.glo": 1, "scale": [[1, 1], [0.5, 2]]}}})");
    EXPECT_THAT(
        [&] { Content<AnimationClip>("@clips/Bad"); },
        testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("\"rotation\""), HasSubstr("\"glow\""),
                                                   HasSubstr("must rise"), HasSubstr("outside"))));
}

}  // namespace

}  // namespace QZ::Vorlund::Engine
