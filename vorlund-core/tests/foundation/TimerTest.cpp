/*
 * Drives the timers, the reversible flow and the bounded progress value by hand, in steps of a
 * quarter second that are exact in binary. The frame length is set once, and each update then
 * advances by that same amount without a further engine frame. Much here turns on boundaries: what
 * happens exactly at the duration, just past it, and at zero.
 */
#include "vorlund-core/foundation/BindableEvents.h"
#include "vorlund-core/foundation/time/ProgressFlow.h"
#include "vorlund-core/foundation/time/Progresser.h"
#include "vorlund-core/foundation/time/UpdateTimer.h"
#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

namespace {

/// Frames last a quarter of a second.
class TimerTest : public CoreTest {
protected:
    TimerTest() { World::Current().Tick(0.25f); }

    static void Update(auto& timer, int frames) {
        while (frames-- > 0) timer.Update();
    }
};

// Tick takes a multiple of the frame time, so Tick(2) adds 0.5 and lands exactly on the duration,
// which is not yet finished. The next tick goes past and is cut back to 0.5. The trigger is used
// up by reading it, and each finishing tick arms it again.
TEST_F(TimerTest, FinishesOnlyPastItsDurationAndAgainAtEveryTick) {
    Timer timer(0.5f, false);
    timer.Tick(2);
    EXPECT_FALSE(timer.IsFinished());
    for (int tick = 0; tick < 2; ++tick) {
        timer.Tick();
        EXPECT_TRUE(timer.IsFinished());
        EXPECT_EQ(timer.ElapsedTime(), 0.5f);
        EXPECT_TRUE(timer.IsFinishedTrigger());
        EXPECT_FALSE(timer.IsFinishedTrigger());
    }
    timer.Tick(0);
    EXPECT_FALSE(timer.IsFinished());
    // Rewinding by 0.75 from 0.5 stops at zero, which counts as finished in this direction.
    timer.Rewind(3);
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_EQ(timer.ElapsedTime(), 0);
}

TEST_F(TimerTest, ChangingTheDurationFinishesOrReopensWithoutTheTrigger) {
    Timer timer(2, true);
    timer.SetDuration(2);
    EXPECT_TRUE(timer.IsFinished());
    timer.SetDuration(4);
    EXPECT_FALSE(timer.IsFinished());
    // A negative duration is treated as zero and pulls the elapsed time down with it.
    timer.SetDuration(-1);
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_EQ(timer.ElapsedTime(), 0);
    EXPECT_FALSE(timer.IsFinishedTrigger());
}

TEST_F(TimerTest, AnUnscaledTimerTicksWhileTimeStandsButDoesNotRewind) {
    Time::SetTimeScale(0);
    // With the scale at zero this frame has a scaled length of 0 and an unscaled one of 0.25.
    // Rewind goes by the scaled length, so it takes nothing off.
    World::Current().Tick(0.25f);
    Timer timer;
    timer.isUnscaled = true;
    timer.Tick();
    timer.Rewind();
    EXPECT_EQ(timer.ElapsedTime(), 0.25f);

    UpdateTimer updated;
    updated.SetIsUnscaled(true);
    EXPECT_TRUE(updated.IsUnscaled());
    updated.BeginForward();
    updated.Update();
    EXPECT_EQ(updated.ElapsedTime(), 0.25f);
    updated.SetIsUnscaled(false);
    updated.Update();
    EXPECT_EQ(updated.ElapsedTime(), 0.25f);
}

TEST_F(TimerTest, AnUpdateTimerFinishesAtZeroButOnlyPastItsDuration) {
    UpdateTimer timer(0.5f, false);
    std::string heard;
    timer.OnBackwardFinished = [&] { heard += "back "; };
    timer.OnForwardFinished = [&] { heard += "forward "; };
    timer.OnPaused = [&] { heard += "paused "; };
    timer.ResetAndBegin(true);
    Update(timer, 2);
    timer.BeginForward();
    Update(timer, 2);
    timer.Pause();
    timer.Pause();
    Update(timer, 2);
    EXPECT_EQ(heard, "back paused ");
    timer.Continue();
    Update(timer, 2);
    EXPECT_EQ(heard, "back paused forward ");
}

TEST_F(TimerTest, SettingAnUpdateTimersTimesFinishesItOnceEvenWhenTheDurationBecomesZero) {
    UpdateTimer timer(1, false);
    UpdateTimerEvent finished;
    std::string heard;
    finished.AddListener([&](UpdateTimer& which) {
        heard += fmt::format("{}@{} ", which.IsForward() ? "forward" : "back", which.ElapsedTime());
    });
    timer.OnForwardFinished = [&](UpdateTimer& which) { finished.Invoke(which); };
    timer.OnBackwardFinished = timer.OnForwardFinished;
    timer.BeginForward();
    // The time is cut to the duration, 1, and finishes the timer; setting it again does not report
    // twice. The timer remains active until the duration drops to zero, which reports once more.
    timer.SetElapsedTime(3);
    timer.SetElapsedTime(3);
    EXPECT_TRUE(timer.IsActive() && timer.IsFinished());
    timer.SetDuration(0);
    EXPECT_FALSE(timer.IsActive());
    timer.Reset(2, 1.0f);
    timer.BeginBackward();
    timer.SetElapsedTime(-1);
    EXPECT_EQ(heard, "forward@1 forward@0 back@0 ");
}

TEST_F(TimerTest, AFlowThatIsTurnedRoundTakesAsLongAsItHadRun) {
    ProgressFlow flow;
    flow.duration = 1;
    flow.toFloat = 8;
    flow.startingType = ProgressFlowType::Hindering;
    flow.startingElapsedTime = 5;
    flow.Initialize();
    EXPECT_TRUE(flow.IsEmpty());
    flow.SetToAdvancing();
    Update(flow, 2);
    EXPECT_FLOAT_EQ(flow.GetValue(), 4);
    flow.SetToHindering();
    EXPECT_EQ(flow.DynamicDuration(), 0.5f);
    Update(flow, 3);
    EXPECT_TRUE(flow.IsFinished() && flow.IsEmpty());
    EXPECT_EQ(flow.GetValue(), 0);
}

TEST_F(TimerTest, AProgresserStaysInItsRange) {
    Progresser progress(4);
    // A decrease at zero must not build up a debt, or the following increase would end at 0 and
    // not at a quarter.
    progress.DecreaseProgress(1);
    progress.IncreaseProgress(1);
    EXPECT_EQ(progress.Percentage(), 0.25f);
    progress.IncreaseProgress(9);
    EXPECT_EQ(progress.CurrentValue(), 4);
}

}  // namespace

}  // namespace QZ::Vorlund::Core
