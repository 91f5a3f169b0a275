/*
 * Checks a path calculator alone and as part of a small character that chases a target round a
 * wall. The character searches and plans in its frame update, then hands the desired velocity to a
 * movement handler in the physics step. It is loaded switched off, so the other tests can drive
 * the calculator by hand: they set a destination, search, let a frame pass and call the movement
 * calculation themselves.
 */
#include "vorlund-core/movement/MovementHandlers.h"
#include "vorlund-core/movement/PathfindingCalculator.h"
#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

namespace {

/// Owns a calculator and a handler the way a character does.
struct Chaser : Component {
    static void Describe(TypeBuilder<Chaser> type) {
        type.Base<Component>().Field("target", &Chaser::target);
    }

    void WhenStarted() override {
        calculator = GetComponent<PathfindingCalculator>();
        // The destination is set anew whenever the calculator is about to search, so a moving
        // target is followed without any code in the frame update.
        calculator->SetOnSearchPath([this] { calculator->SetDestination(target->Position()); });
        handler.Initialize(GetComponent<Rigidbody>());
    }
    void EachFrame() override {
        // The search goes on after arrival, since otherwise a target that moves away would never
        // be noticed.
        calculator->UpdatePathSearch();
        if (!calculator->ReachedDestination()) calculator->CalculateMovement();
    }
    void EachPhysicsStep() override {
        // On arrival the handler is still called, with zero, because that is what brakes the body.
        const Vector3 velocity =
            calculator->ReachedDestination() ? Vector3(0) : calculator->DesiredVelocity();
        handler.UpdateMovement(velocity, {}, 20, 0, true, true, false, Axis::Up);
    }

    Ref<Transform> target;
    Ref<PathfindingCalculator> calculator;
    TopDownPlaneMovementHandler handler;
};

class PathfindingTest : public CoreTest {
protected:
    PathfindingTest() {
        // The type must be known before the objects load, as the JSON names it.
        types.Add<Chaser>();
        // The wall spans x from -5 to 5 between walker and target, so the straight way is blocked.
        // The ground ends at 15 on either side, which leaves room to go round.
        LoadObjects(R"([
          {"name": "Ground", "position": [0, -0.5, 0],
           "components": [{"type": "BoxCollider", "size": [30, 1, 30]}]},
          {"name": "Wall", "components": [{"type": "BoxCollider", "size": [10, 6, 1]}]},
          {"name": "Target", "position": [-3, 0, 5]},
          {"name": "Walker", "position": [0, 0, -5], "components": [
            {"type": "Rigidbody", "freezeRotation": true},
            {"type": "CapsuleCollider", "center": [0, 1, 0],
             "material": {"type": "PhysicMaterial", "friction": 0}},
            {"type": "PathRequester"},
            {"type": "PathfindingCalculator", "_startSelf": true, "_seeker": "#self",
             "_moveTransform": "#self", "_rigidbody": "#self", "_maxSpeed": 4, "_rotationSpeed": 360},
            {"type": "Chaser", "target": "#Target", "enabled": false}]}])");
        calculator = Find<PathfindingCalculator>("Walker");
        calculator->onTargetReached.Add([this] { ++arrivals; });
        Step();
    }

    /// Has the calculator take on a path to there.
    void Aim(Vector3 destination) {
        calculator->SetDestination(destination);
        calculator->SearchPath();
        Step();
    }

    Ref<PathfindingCalculator> calculator;
    int arrivals = 0;
};

TEST_F(PathfindingTest, ABodyChasesATargetRoundAWallStopsAndSetsOffAgain) {
    const Ref<Transform> target = Find("Target")->GetTransform();
    const auto expectToSettleAtTheTarget = [&] {
        RunFor(7);
        EXPECT_TRUE(calculator->ReachedDestination());
        EXPECT_LT(Distance(calculator->Position(), target->Position()), 0.1f);
        EXPECT_LT(Length(calculator->Velocity()), 0.01f);
    };
    Find<Chaser>("Walker")->SetEnabled(true);
    // The target drifts by 120 * 0.03 = 3.6 in all, from x -3 to 0.6, while the walker is under
    // way.
    for (int frame = 0; frame < 120; ++frame, Step()) {
        target->SetPosition(target->Position() + Axis::Right * 0.03f);
    }
    expectToSettleAtTheTarget();
    target->SetPosition({-2, 0, -6});
    expectToSettleAtTheTarget();
}

TEST_F(PathfindingTest, SpeedsUpWithinItsLimitsAndCrawlsWhenStopped) {
    Aim({0, 0, -12});
    calculator->SpeedFactor = 0.5f;
    calculator->CalculateMovement();
    // One call speeds up by 10 * 0.02 = 0.2. Fifty calls would give 10, but half of the maximum
    // speed of 4 caps it at 2.
    EXPECT_NEAR(calculator->Velocity2D().y, -10 * 0.02, 1e-4);
    for (int i = 0; i < 50; ++i) calculator->CalculateMovement();
    EXPECT_NEAR(calculator->Velocity2D().y, -2, 1e-3);
    EXPECT_NEAR(calculator->FinalVelocity2D().y, -2 * 0.02, 1e-4);
    calculator->SetIsStopped(true);
    calculator->CalculateMovement();
    // A stop cuts the speed in a single call to 0.08, a crawl and not zero.
    EXPECT_NEAR(calculator->Velocity2D().y, -2 * 0.04, 1e-4);
}

TEST_F(PathfindingTest, ArrivesOnceAndKeepsItsPathWhenASearchFails) {
    Aim({0, 0, -8});
    calculator->Teleport({0, 0, -7.97f}, true);
    calculator->CalculateMovement();
    // The second call finds the walker still at its goal and must not announce the arrival again.
    calculator->CalculateMovement();
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(calculator->ReachedDestination());

    Aim({100, 0, 0});
    std::vector<Vector3> rest;
    // Starts as true so that the call has to clear it.
    bool stale = true;
    calculator->GetRemainingPath(rest, stale);
    // The point at 100 lies off the ground, so the search fails and the old path stays valid. Its
    // end is still reached while the new destination is not.
    EXPECT_TRUE(!stale && calculator->ReachedEndOfPath());
    EXPECT_FALSE(calculator->PathPending() || calculator->ReachedDestination());

    calculator->SetDestination({INFINITY, 0, 0});
    calculator->SearchPath();
    // An infinite destination does not even start a search.
    EXPECT_FALSE(calculator->PathPending());
}

TEST_F(PathfindingTest, TakesOnlyPathsThatItCanUse) {
    const auto path = MakeShared<StartToEndPath>(Vector3(0, 0, -5), Vector3(0, 0, -5));
    calculator->SetPath(path);
    // A path in use is refused, both while it waits to be calculated and after it has been
    // followed to its end.
    EXPECT_THROW(calculator->SetPath(path), std::invalid_argument);
    Step();
    EXPECT_EQ(arrivals, 1);
    EXPECT_THROW(calculator->SetPath(path), std::invalid_argument);

    Aim({0, 0, -12});
    // Another path has replaced it by now, so it is accepted again. It is already calculated and
    // ends where the walker stands, so the arrival comes at once, without a frame in between.
    calculator->SetPath(path);
    EXPECT_EQ(arrivals, 2);
    calculator->SetPath(nullptr);
    std::vector<Vector3> rest;
    bool stale = false;
    calculator->GetRemainingPath(rest, stale);
    // With no path the rest is a single point marked as stale, and the remaining distance is
    // infinite, so it cannot be mistaken for an arrival.
    EXPECT_TRUE(stale && rest.size() == 1 && std::isinf(calculator->RemainingDistance()));
}

}  // namespace

}  // namespace QZ::Vorlund::Core
