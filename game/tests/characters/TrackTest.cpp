/*
 * Tests movement along a spline: two mind states that turn its direction into a desired velocity,
 * a rigidbody car, and a marker placed by percentage. Tests first declare the keys special to
 * them, then a helper declares the common ones, builds the track and starts the actor. Speeds and
 * positions are checked against straight two-point tracks, whose lengths are easy to work out.
 */
#include "game/characters/track/SplineRigidbodyMovement.h"
#include "game/tests/characters/CharacterTest.h"

namespace QZ::Game {

namespace {

class TrackTest : public CharacterTest {
protected:
    // Both helpers bind this speed, so the expected velocities and the car's timing depend on it.
    TrackTest() { Declare("floatCVK", "moveSpeed", "4"); }

    // The track runs from the origin to end, a JSON point. More is further components and must
    // start with a comma; the result is a closed object, so callers can append siblings.
    static std::string Track(const std::string& end, const std::string& more = {}) {
        return R"({"name": "Track", "components": [{"type": "SinuoSpline", "points": [[0, 0, 0], )" +
               end + "]}" + more + "]}";
    }
    // Keys named in keys but not declared here must be declared by the test before the call. The
    // track to (0, 6, 8) has length 10 and direction (0, 0.6, 0.8).
    void StartMind(const char* type, const std::string& keys, const std::string& fields = {}) {
        Declare("SinuoSplineCVK", "movementSpline", R"("#Track")");
        Declare("Vector3CVK", "desiredVelocity");
        Declare("TransformCVK", "moveTransform", R"("#self")");
        // Other is turned to face +X and scaled by 2, so a result shows whether its frame was
        // applied.
        Declare("TransformCVK", "facingTransform aimTarget", R"("#Other")");
        Run(Bound(type, "movementSpline desiredVelocity moveTransform moveSpeed " + keys, fields),
            R"({"type": "TriggerDetectorList"}, {"type": "ActorDetector", "_triggerDetector": "#self"})",
            Track("[0, 6, 8]") +
                R"(, {"name": "Other", "position": [0, 0, 11], "rotation": [0, 90, 0], "scale": [2, 2, 2]})");
    }
    Ref<SplineRigidbodyMovement> StartCar(const std::string& end, bool stops) {
        // Only the key is added here: the curve's value lives on the track's own blackboard, not
        // on the actor's.
        AddKeys("AnimationCurveCVK", R"("moveSpeedCurve")");
        Declare("SplineRigidbodyMovementCVK", "splineController splineRigidbodyMovement",
                R"("#Car")");
        Declare("GameObjectCVK", "splineObject", R"("#Track")");
        // Starts true, so finding it false later shows that it was cleared in between.
        Declare("boolCVK", "boolean", "true");
        Run(Bound("SplineMovementState", "splineController moveSpeed splineObject moveSpeedCurve") +
                "," +
                Bound("OnSplineControllerFinishSetBoolState", "splineRigidbodyMovement boolean"),
            {},
            Track(
                end,
                R"(, {"type": "VariableBlackboard", "_dictionary": {"@test/moveSpeedCurve": [[0, 1], [1, 2]]}})") +
                fmt::format(
                    R"(, {{"name": "Car", "components": [{{"type": "Rigidbody", "useGravity": false}},
                {{"type": "SplineRigidbodyMovement", "_spline": "#Track", "_rigidbody": "#self", "_stopAtEnd": {}}}]}})",
                    stops));
        return Find<SplineRigidbodyMovement>("Car");
    }
};

TEST_F(TrackTest, TheGameplayMindRunsInTheFacingFrameAndAWinLocksAndSwitchesForGood) {
    AddKeys("GenericKey", R"("Victory")");
    Declare("floatCVK", "noEnemyMoveSpeed", "5");
    Declare("ActorDetectorCVK", "enemyDetector", R"("#self")");
    Declare("ActorCVK", "weaponActor", R"("#self")");
    Declare("GenericKeyCVK", "firingMode");
    Declare("boolCVK", "isPlayerWon");
    StartMind(
        "PlayerGameplayAliveMindState",
        "noEnemyMoveSpeed enemyDetector weaponActor firingMode isPlayerWon facingTransform",
        R"("_playerWonFiringMode": "@test/Victory", "_lockedVariablesOnWin": ["@test/moveSpeed"])");
    Step();
    // Speed 5 along the track is (0, 3, 4). The facing frame doubles it to (0, 6, 8) and its
    // quarter turn takes +Z to +X, giving (8, 6, 0).
    EXPECT_THAT(Get<Vector3>("desiredVelocity"), IsNear(Vector3(8, 6, 0), 0.01f));
    Set("isPlayerWon", true);
    // Taking the win back must undo neither the lock nor the firing mode.
    Set("isPlayerWon", false);
    EXPECT_TRUE(Variable<float>(actor, "moveSpeed")->IsLocked());
    EXPECT_EQ(Get<Ref<GenericKey>>("firingMode"), Content<GenericKey>("@test/Victory"));
}

TEST_F(TrackTest, TheEndingMindDrawsTheAimToALevelPointJustAhead) {
    StartMind("PlayerEndingAliveMindState", "aimTarget");
    Step(60);
    // The plain speed of 4 times (0, 0.6, 0.8), with no facing frame applied.
    EXPECT_THAT(Get<Vector3>("desiredVelocity"), IsNear(Vector3(0, 2.4f, 3.2f), 0.01f));
    // The target covers 5 units in the first second, from 11 to 6. It stays at height 0 although
    // the track climbs, and later rests one unit ahead.
    EXPECT_THAT(Find<Transform>("Other")->Position(), IsNear(Vector3(0, 0, 6), 0.01f));
    RunFor(2);
    EXPECT_THAT(Find<Transform>("Other")->Position(), IsNear(Axis::Forward, 0.01f));
}

TEST_F(TrackTest, ACarFollowsItsSpeedCurveAndStaysAtTheEnd) {
    const auto car = StartCar("[10, 0, 0]", true);
    EXPECT_EQ(car->MoveSpeed(), 4);
    // At speeds from 4 to 8 the 10 units take between 1.25 and 2.5 seconds, so one second is too
    // short and four are enough.
    RunFor(1);
    EXPECT_FALSE(Get<bool>("boolean"));
    RunFor(3);
    EXPECT_TRUE(Get<bool>("boolean"));
    // The base speed of 4 times the curve's 2 at the end; at the start the curve gives 1.
    EXPECT_EQ(car->MoveSpeed(), 8);
    EXPECT_THAT(car->GetTransform()->Position(), IsNear(Vector3(10, 0, 0), 0.01f));
    EXPECT_THAT(car->GetTransform()->Forward(), IsNear(Axis::Right, 0.01f));
    // Distance 5 of 10 is the middle of the track.
    car->ResetAndMove(5);
    RunFor(1);
    EXPECT_NEAR(car->Percentage(), 0.5, 0.001) << "it does not set off again";
    actor->Stop();
    EXPECT_EQ(car->MoveSpeed(), 0);
}

TEST_F(TrackTest, ALoopingCarAnnouncesOnlyItsFirstLap) {
    const auto car = StartCar("[10, 0, 0]", false);
    ASSERT_TRUE(RunUntil([&] { return Get<bool>("boolean"); }));
    EXPECT_LT(car->Percentage(), 0.1);
    Set("boolean", false);
    car->ResetAndMove(99);
    // A distance beyond the track is held at its end, not wrapped round, even for a car that
    // loops.
    EXPECT_EQ(car->Percentage(), 1);
    // At a speed of at least 4 this covers 20 units or more, so further laps end without setting
    // the flag again.
    RunFor(5);
    EXPECT_FALSE(Get<bool>("boolean"));
}

TEST_F(TrackTest, ACarThatIsMovedPastTheEndByItsEndListenerAnnouncesTheEndOnce) {
    const auto car = StartCar("[10, 0, 0]", true);
    Step();
    int ends = 0;
    car->onEndReached.Add({actor, [&] {
                               ++ends;
                               // Moves the car from within its own announcement, which must not
                               // set off another one.
                               car->ResetAndMove(99);
                           }});
    car->ResetAndMove(99);
    // Half a second at no more than 8 covers 4 units, so driving alone could not reach the end.
    RunFor(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(car->IsAtEnd());
}

// A share of a zero length would be 0 / 0; the car must report exactly 0 and stay put.
TEST_F(TrackTest, ASplineWithoutLengthLeavesACarAtItsStart) {
    const auto car = StartCar("[0, 0, 0]", false);
    RunFor(0.2f);
    EXPECT_EQ(car->Percentage(), 0);
    EXPECT_EQ(car->GetTransform()->Position(), Vector3(0));
}

TEST_F(TrackTest, AMarkerShowsAValueBetweenItsBoundsAndTheStartWhenTheyMeet) {
    Declare("floatCVK", "current", "3");
    Declare("floatCVK", "min", "2");
    Declare("floatCVK", "max", "6");
    Run(Bound("MoveGameObjectByPercentageState", "current min max",
              R"("_splineController": "#Marker")"),
        {},
        Track("[8, 0, 0]") +
            R"(, {"name": "Marker", "components": [{"type": "SplineController", "spline": "#Track"}]})");
    // (3 - 2) / (6 - 2) is 0.25, and a quarter of 8 units is 2.
    EXPECT_THAT(Find<Transform>("Marker")->Position(), IsNear(Vector3(2, 0, 0), 0.02f));
    // Now minimum, maximum and current all become 2, so the range to divide by is zero.
    Set("max", 2.0f);
    Set("current", 2.0f);
    EXPECT_EQ(Find<Transform>("Marker")->Position(), Vector3(0));
}

}  // namespace

}  // namespace QZ::Game
