/*
 * Plays replays against a small scene written by the fixture and checks aiming, dragging,
 * expectations and the state hash. A test-made turret turns with the dragged pointer, so its
 * direction shows what the player's finger did. Runs that fail are judged by the first error and
 * the number of errors in the `Outcome`. The last test needs no world, as it only parses text.
 */
#include <filesystem>

#include "app/tests/support/ReplayTest.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace QZ::App {

namespace {

/// Turns by a degree for each thousandth of the screen that is dragged, and starts off at random.
class Turret : public Component {
    // The random start makes the turret depend on the seed, and it keeps a drag from relying on a
    // known first angle.
    void WhenCreated() override { _angles.y = WorldRandom().Range(-5.0f, 5.0f); }
    void EachFrame() override {
        const Input& input = Service<Input>();
        // The last position is updated in every frame, held or not, so a later press does not
        // count the way from an old one.
        const Vector2 drag =
            input.PointerPosition() - std::exchange(_last, input.PointerPosition());
        // In the frame of the press the pointer may have jumped to a new place; that jump is no
        // drag and is left out.
        if (input.Pointer().held && !input.Pointer().pressed) {
            _angles +=
                Vector3(-drag.y, drag.x, 0) * (1000.0f / (Screen::Width() + Screen::Height()));
        }
        GetTransform()->SetEulerAngles(_angles);
    }

    Vector2 _last;
    Vector3 _angles;
};

class ReplayPlayerTest : public ReplayTest {
protected:
    ReplayPlayerTest() {
        types.Add<Turret>();
        options.content = content.Path();
        std::filesystem::create_directory(content.Path() + "/scenes");
        // Seen from the origin along z, the foe at (6, 3, 6) is the one to choose, at a distance
        // of 9. The first foe is about 22 away, the third is only 2 away but behind, and the
        // fourth, 3 away, has its collider switched off. "Poor" and "Rich" differ by a single
        // coin, 12 against 13, for the test of the state hash.
        content.Write("scenes/main.json", R"([
            {"type": "intCVK", "name": "Coins"}, {"type": "stringCVK", "name": "Hat"},
            {"type": "BlackboardKey", "name": "Purse"},
            {"name": "Purse0", "components": [{"type": "VariableBlackboard", "_isGlobal": true,
                "_blackboardKey": "@scenes/Purse",
                "_dictionary": {"@scenes/Coins": 12, "@scenes/Hat": "Top hat"}}]},
            {"name": "Poor", "objects": [{"extends": "@scenes/Purse0"}]},
            {"name": "Rich", "objects": [{"extends": "@scenes/Purse0", "overrides":
                {"#self:VariableBlackboard": {"_dictionary": {"@scenes/Coins": 13}}}}]},
            {"name": "Main", "objects": [
                {"name": "Hero", "extends": "@scenes/Purse0"},
                {"name": "Turret", "components": [{"type": "Turret"}]},
                {"name": "Foe", "position": [-9, 0, 20]},
                {"name": "Foe", "position": [6, 3, 6]},
                {"name": "Foe", "position": [0, 0, -2]},
                {"name": "Foe", "position": [0, 0, 3],
                 "components": [{"type": "BoxCollider", "enabled": false}]},
                {"name": "Ghost", "active": false}]}])");
    }

    static Vector3 TurretForward() { return FindGameObject("Turret")->GetTransform()->Forward(); }

    const TemporaryFolder content;
};

TEST_F(ReplayPlayerTest, AimingSettlesOnTheNearestTargetThatCanBeHit) {
    // The inactive "Ghost" is named first and must be passed over. When the time is up, the finger
    // must have let go.
    const Outcome outcome = Play(Replay::Parse("sight Turret\naim Ghost Foe for 1.5", "test"), [] {
        EXPECT_THAT(TurretForward(), IsNear(Normalized(Vector3(6, 3, 6))));
        EXPECT_FALSE(Service<Input>().Pointer().held);
    });
    EXPECT_EQ(outcome.errors, 0);
}

TEST_F(ReplayPlayerTest, ADragCoversItsWholeWayAndATapNone) {
    Vector3 start;
    // The two taps lie far apart, so a turret that took the way between them for a drag would
    // spoil `start`. Both runs use the same seed and so begin at the same random angle.
    Play(Replay::Parse("tap 0.9 0.9\ntap 0.1 0.1", "test"), [&] { start = TurretForward(); });
    // A quarter of the width of a 9:16 screen turns the turret by 0.25 * 1000 * 9 / 25 = 90
    // degrees.
    Play(Replay::Parse("press 0.5 0.5\ndrag 0.75 0.5 0.5\nrelease", "test"),
         [&] { EXPECT_NEAR(SignedAngle(start, TurretForward(), Axis::Up), 90, 0.01f); });
}

TEST_F(ReplayPlayerTest, WhatDoesNotHoldEndsTheRunAndSaysWhy) {
    // An empty error marks a line that holds. The line under test is the second of three, and the
    // third always fails because the hero is visible: a line that holds is therefore proved by an
    // error at "test:3", and a failing one by its own message. Either way the run stops at its
    // first failure, with exactly one error.
    const std::pair<std::string, std::string> cases[] = {
        {"expect Purse.Coins == 12.0", ""},
        {"expect Hero.Coins >= 12  # by its object", ""},
        {"expect Purse.Hat == \"Top hat\"", ""},
        {"expect Purse.Hat contains hat", ""},
        {"wait until hidden Ghost", ""},
        {"expect Purse.Coins < 12", "test:2: expect Purse.Coins < 12: Purse.Coins is 12"},
        {"expect Purse.Coins > 100", "is 12"},
        {"expect Purse.Coin != 0", "did you mean \"Coins\"?"},
        {"expect Purs.Coins != 0", "did you mean \"Purse\"?"},
        {"wait until visible Ghost within 1", "\"Ghost\" is not visible"},
        {"tap Ghost", "not visible"},
        {"drag 1 1 1", "nothing is pressed"},
    };
    for (const auto& [line, error] : cases) {
        const Outcome outcome = Play("wait 0.1\n" + line + "\nexpect hidden Hero");
        EXPECT_THAT(outcome.firstError, HasSubstr(error.empty() ? "test:3" : error)) << line;
        EXPECT_EQ(outcome.errors, 1) << line;
    }
}

TEST_F(ReplayPlayerTest, TheStateHashFollowsTheSeedAndTheGlobalVariables) {
    const Outcome first = Play("seed 4\nwait 1");
    EXPECT_EQ(first.frames, 60);
    EXPECT_EQ(Play("seed 4\nwait 1").state, first.state);
    EXPECT_NE(Play("seed 5\nwait 1").state, first.state);
    // From here on the seed in the options wins over the one in the replay, so "seed 5" ends in
    // the state of seed 4.
    options.seed = 4;
    EXPECT_EQ(Play("seed 5\nwait 1").state, first.state);
    // The seed is still fixed at 4, so the differing coins must account for the different hashes.
    EXPECT_NE(Play("scene Poor\nwait 1").state, Play("scene Rich\nwait 1").state);
}

// Parsing goes on after a mistake and reports them together. The blank second line is counted too,
// so the later mistakes are at 3, 4 and 5.
TEST(ReplayTextTest, EveryWrongLineIsReported) {
    EXPECT_THAT([] { Replay::Parse("tapp Play\n\nwait soon\naim Foe\nrelease now", "a.replay"); },
                testing::ThrowsMessage<ReplayError>(testing::AllOf(
                    HasSubstr("a.replay:1: tapp Play: no command \"tapp\"; did you mean \"tap\"?"),
                    HasSubstr("a.replay:3"), HasSubstr("a.replay:4"), HasSubstr("a.replay:5"))));
}

}  // namespace

}  // namespace QZ::App
