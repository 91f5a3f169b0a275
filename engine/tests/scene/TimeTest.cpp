/*
 * Checks routines, physics steps and delayed calls against simulated time. A counting routine adds
 * one at its start and after each scaled second, so a test can read from the count how long it
 * ran. Routines belong to the component that started them and end with it.
 */
#include "engine/tests/scene/Probe.h"

namespace QZ::Vorlund::Engine {

namespace {

using TimeTest = ProbeTest;

// Never ends by itself, and keeps a reference, so the counter must outlive the routine.
Routine CountSeconds(int& count) {
    for (;;) {
        ++count;
        co_await Seconds{1};
    }
}

TEST_F(TimeTest, RoutinesAndPhysicsStepsFollowTheTimeScale) {
    LoadFamily();
    int count = 0, steps = 0;
    World::Current().On(FramePhase::Physics, [&] { ++steps; });
    const auto routine = Find<Probe>("A")->StartRoutine(CountSeconds(count));
    EXPECT_EQ(count, 1);
    Time::SetTimeScale(0.5f);
    // 4.2 s at half speed are 2.1 scaled seconds: counts at 0, 1 and 2 make 3, and 2.1 / 0.02
    // gives 105 physics steps.
    RunFor(4.2f);
    EXPECT_EQ(count, 3);
    EXPECT_NEAR(steps, 105, 1);

    StopRoutine(routine);
    // A step length of 0 must stop physics, not loop without end.
    Time::SetFixedDeltaTime(0);
    RunFor(4);
    EXPECT_EQ(count, 3);
    EXPECT_NEAR(steps, 105, 1);
}

TEST_F(TimeTest, ARoutineEndsWhenItsOwnerIsSwitchedOffOrDestroyed) {
    LoadFamily();
    int count = 0;
    const auto first = Find<Probe>("B")->StartRoutine(CountSeconds(count));
    Find("B")->SetActive(false);
    // Switching the owner on again does not revive the routine. Both routines counted once at
    // their start, hence 2.
    Find("B")->SetActive(true);
    const auto second = Find<Probe>("A")->StartRoutine(CountSeconds(count));
    DestroyImmediate(Find<Probe>("A"));
    RunFor(2);
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(first || second);
}

// Takes the Ref by value, since the caller's temporary is gone when the routine resumes.
Routine DestroyThenFail(Ref<GameObject> object) {
    co_await NextFrame{};
    DestroyImmediate(object);
    object->SetActive(true);
}

TEST_F(TimeTest, ARoutineMayDestroyItsOwnerAndItsFailureIsLogged) {
    LoadFamily();
    // B owns the routine and is a child of A, so the routine destroys its own owner while running,
    // and its next line must still run and fail cleanly.
    Find<Probe>("B")->StartRoutine(DestroyThenFail(Find("A")));
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre("Used a destroyed GameObject"));
}

TEST_F(TimeTest, ADelayedCallIsMadeOnceUnlessCancelled) {
    int calls = 0;
    // Both calls are due at the same moment. Adding 100 makes a wrong cancellation plain in the
    // total.
    const Listener<> wanted = [&] { ++calls; }, unwanted = [&] { calls += 100; };
    InvokeAfter(0.5f, wanted);
    InvokeAfter(0.5f, unwanted);
    CancelInvoke(unwanted);
    RunFor(0.4f);
    EXPECT_EQ(calls, 0);
    RunFor(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace

}  // namespace QZ::Vorlund::Engine
