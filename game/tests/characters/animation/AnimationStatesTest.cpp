/*
 * Checks how states play clips and turn the events in them into variable changes, callbacks and
 * sounds. Most tests load a player state, enter it by hand, advance the world in quarter seconds
 * and compare what was heard with the Hit and End events of Swing. The order of entry matters
 * where one state listens to another. Several tests enter twice or exit early, which shows whether
 * listeners are doubled, lost or left behind.
 */
#include "game/characters/animation/AnimatedStates.h"
#include "game/characters/animation/AnimationEventStates.h"
#include "game/characters/animation/FootstepEffectBehaviour.h"
#include "game/tests/characters/animation/AnimatedActorTest.h"

namespace QZ::Game {

namespace {

class AnimationStatesTest : public AnimatedActorTest {
protected:
    // `_clip` is Rest, but the overriding key holds Swing, so a state built here plays Swing and
    // meets its events. `fields` must not be empty, because a comma comes before it.
    static std::string PlayerState(const std::string& fields) {
        return R"({"type": "GenericAnimationPlayerState", "_kinemixCVK": "@keys/Player", "_clip": "@clips/Rest",
            "_overridingClipCVK": "@keys/Clip", "_isBusyAnimatingCVK": "@keys/Busy", "_endAEK": "@keys/End", )" +
               fields + "}";
    }
    float ArmX() { return Find<Transform>("Hero/Arm")->LocalPosition().x; }
};

// Two entries of the same components show that exits undo the listening: a listener left over from
// the first would add a third hit in the second.
TEST_F(AnimationStatesTest, ThePlayerStatePassesItsEventsOnOnceForEachEntry) {
    Load(
        PlayerState(
            R"("_trackedEvents": ["@keys/Hit", "@keys/End"], "_finishStateOnAnimationEnd": true)") +
            R"(,
        {"type": "AnimationEventSetBoolState", "_animationState": "#self", "_animationEventKey": "@keys/End",
         "_boolValueCVK": "@keys/Flag", "_setValue": true},
        {"type": "AnimationActorEventRaiserState", "_animationState": "#self",
         "_animationEventKey": "@keys/Hit", "_eventCVK": "@keys/OnHit"})",
        R"("@keys/OnHit": [],)");
    std::vector<Ref<Actor>> hits;
    Variable<ActorEventCVK>("OnHit")->Value()->AddListener(
        [&](Ref<Actor> by) { hits.push_back(by); });

    for (std::size_t entry = 1; entry <= 2; ++entry) {
        // The first pass leaves this true, which would make the later check pass without any
        // event.
        Variable("Flag")->SetValue(false);
        // Braces evaluate from left to right, so the player state is entered before the two that
        // listen to it.
        const StateRef states[] = {Enter<GenericAnimationPlayerState>(),
                                   Enter<AnimationEventSetBoolState>(),
                                   Enter<AnimationActorEventRaiserState>()};
        // At 0.75 Hit has passed and End has not. The next quarter reaches 1 and with it End.
        Quarters(3);
        // One hit is expected after the first entry and two after the second, each raised with
        // this actor as its argument.
        EXPECT_EQ(hits, std::vector(entry, actor));
        EXPECT_TRUE(Variable("Busy")->Value());
        EXPECT_FALSE(states[0]->IsFinished());
        Quarters(1);
        EXPECT_FALSE(Variable("Busy")->Value());
        EXPECT_TRUE(Variable("Flag")->Value());
        EXPECT_TRUE(states[0]->IsFinished());
        for (const StateRef& state : states) state->CheckoutExit();
    }
}

// Flag is false, so the activation state picks the closed clip, Rest, and the arm starts at -1.
// The player state then has to take over from a clip that is already playing.
TEST_F(AnimationStatesTest, APlayerStateCanCutInAndStayEnteredAfterTheEnd) {
    Load(PlayerState(R"("_noTransition": true)") + R"(, {"type": "AnimatedInitialActivationState",
        "_isInitiallyActiveCVK": "@keys/Flag", "_openedClipCVK": "@keys/Clip",
        "_closedClipCVK": "@keys/Other", "_kinemixCVK": "@keys/Player"})");
    Enter<AnimatedInitialActivationState>();
    Step();
    EXPECT_EQ(ArmX(), -1);
    const auto state = Enter<GenericAnimationPlayerState>();
    int ends = 0;
    state->onAnimationEnded.Add([&] { ++ends; });
    Step();
    // A single step brings the arm all the way from -1 to 1. A blend between the clips would leave
    // it somewhere in between, and the exact comparison would fail.
    EXPECT_EQ(ArmX(), 1);
    // Two seconds is twice the time of End, yet the end is reported once. Without
    // `_finishStateOnAnimationEnd` the state does not count as finished.
    Quarters(8);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(state->IsFinished());
}

// The same key is both tracked and the end key here. Each role must get its own call, so neither
// listener may replace the other.
TEST_F(AnimationStatesTest, TrackingTheEndEventStillEndsTheAnimation) {
    Load(PlayerState(R"("_trackedEvents": ["@keys/End"])"));
    const auto state = Enter<GenericAnimationPlayerState>();
    int tracked = 0, ends = 0;
    state->EventDictionary().At(Content<AnimationEventKey>("@keys/End")).Add([&] { ++tracked; });
    state->onAnimationEnded.Add([&] { ++ends; });
    Quarters(5);
    EXPECT_EQ(std::pair(tracked, ends), std::pair(1, 1));
    EXPECT_FALSE(Variable("Busy")->Value());
}

// Written out instead of using PlayerState, which always sets an end key. Five quarters go past
// End at 1, but nothing ties that event to the state, so Busy stays true, and the absent key is
// not reported as an error.
TEST_F(AnimationStatesTest, APlayerStateWithoutAnEndEventPlaysOnAndStaysBusy) {
    Load(R"({"type": "GenericAnimationPlayerState", "_kinemixCVK": "@keys/Player",
        "_clip": "@clips/Swing", "_isBusyAnimatingCVK": "@keys/Busy", "_trackedEvents": ["@keys/Hit"]})");
    const auto state = Enter<GenericAnimationPlayerState>();
    int tracked = 0, ends = 0;
    state->EventDictionary().At(Content<AnimationEventKey>("@keys/Hit")).Add([&] { ++tracked; });
    state->onAnimationEnded.Add([&] { ++ends; });
    Quarters(5);
    EXPECT_EQ(std::pair(tracked, ends), std::pair(1, 0));
    EXPECT_TRUE(Variable("Busy")->Value());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// Miss is a registered key that neither clip contains, so the lookup fails while the state is
// being entered and the exception reaches the caller of Enter.
TEST_F(AnimationStatesTest, TrackingAnEventThatTheClipLacksFailsTheEntry) {
    Load(PlayerState(R"("_trackedEvents": ["@keys/Miss"])"));
    EXPECT_THROW(Enter<GenericAnimationPlayerState>(), KeyNotFoundError);
}

// The dispatcher gets two listeners for Hit in Swing: one from its dictionary, which switches Goal
// off, and one registered in code. The activator and the player state do not refer to each other;
// they share only the player.
TEST_F(AnimationStatesTest, ADispatcherHearsWhoeverPlaysAndKeepsItsEntriesWhenStartedAgain) {
    Load(PlayerState(R"("_noTransition": true)") + R"(,
        {"type": "AnimationEventDispatcherActivatorState", "_dispatcherCVK": "@keys/Dispatcher"},
        {"type": "AnimationEventDispatcher", "_variableBlackboard": "#self", "_kinemixCVK": "@keys/Player",
         "_dictionary": {"@clips/Swing": {"@keys/Hit": [
            {"target": "#Goal", "method": "SetActive", "arguments": [false]}]}}})",
         R"("@keys/Dispatcher": "#self",)");
    int hits = 0;
    actor->GetComponent<AnimationEventDispatcher>()->Register(
        Content<ClipTransition>("@clips/Swing"), Content<AnimationEventKey>("@keys/Hit"),
        [&] { ++hits; });
    // The registration is made once, before the loop. A total of 1 and then 2 shows that a restart
    // neither drops it nor adds it again.
    for (int entry = 1; entry <= 2; ++entry) {
        // The first pass switched Goal off, so it has to be on again for the second to prove
        // anything.
        Find("Hero/Goal")->SetActive(true);
        const StateRef states[] = {Enter<AnimationEventDispatcherActivatorState>(),
                                   Enter<GenericAnimationPlayerState>()};
        Quarters(4);
        EXPECT_EQ(hits, entry);
        EXPECT_FALSE(Find("Hero/Goal")->ActiveSelf());
        for (const StateRef& state : states) state->CheckoutExit();
    }
}

TEST_F(AnimationStatesTest, AnAttackIsBusyUntilItsEndEventAndStopsListeningOnExit) {
    Load(R"({"type": "AnimationEventDispatcherState", "_kinemixCVK": "@keys/Player"},
        {"type": "AnimatedAttackMovement", "_isBusyAttackingCVK": "@keys/Busy", "_moveClipCVK": "@keys/Clip",
         "_kinemixCVK": "@keys/Player", "_endAEK": "@keys/End", "_animationEventActionWorkerCVK": "@keys/Worker"})",
         R"("@keys/Worker": "#self",)");
    // Entered first and never exited, so the attack finds its worker running on both entries.
    Enter<AnimationEventDispatcherState>();
    const auto attack = Enter<AnimatedAttackMovement>();
    Quarters(3);
    EXPECT_TRUE(Variable("Busy")->Value());
    Quarters(1);
    EXPECT_FALSE(Variable("Busy")->Value());
    attack->CheckoutExit();

    Enter<AnimatedAttackMovement>();
    // The variable already names Rest when the state exits. An exit that looked the clip up again
    // would miss the listener on Swing, whose End would then clear Busy.
    Variable<ClipTransitionCVK>("Clip")->SetValue(Content<ClipTransition>("@clips/Rest"));
    attack->CheckoutExit();
    Quarters(8);
    // Still true after two seconds: the exit does not clear Busy itself, and End no longer reaches
    // the state.
    EXPECT_TRUE(Variable("Busy")->Value());
}

TEST_F(AnimationStatesTest, FootstepsSoundForTheirIdsAndNotTooCloseTogether) {
    struct CountingSpeaker : ISpeaker {
        Voice Play(const Ref<AudioClip>&, float, bool) override { return ++plays; }
        void SetVolume(Voice, float) override {}
        void Stop(Voice) override {}
        int plays = 0;
    };
    const auto speaker = MakeShared<CountingSpeaker>();
    Service<AudioOutput>().speaker = speaker;
    Load(
        R"({"type": "AudioSource"}, {"type": "FootstepEffectBehaviour", "_footstepAudioSource": "#self",
        "_footstepClips": [{"type": "AudioClip"}]})");

    // Each row is a wait, an event id and the expected number of sounds. Ids 10 and 29 sound while
    // 9 and 30 do not. The first row is silent although the second, with the same values, sounds.
    // The last row comes 0.6 after the latest sound but only 0.1 after a refused id, and it is
    // silent too.
    const std::tuple<float, int, int> steps[] = {{0.25f, 10, 0}, {0.25f, 10, 1}, {0.1f, 10, 0},
                                                 {0.15f, 29, 1}, {0.25f, 30, 0}, {0.25f, 9, 0},
                                                 {0.1f, 20, 0}};
    for (const auto& [wait, id, plays] : steps) {
        World::Current().Tick(wait);
        actor->GetComponent<IAnimationEventListener>()->WhenAnimationEvent(id);
        // The exchange sets the counter back to zero as it reads it, so each row counts only its
        // own sounds.
        EXPECT_EQ(std::exchange(speaker->plays, 0), plays) << id << " after " << wait;
    }
}

TEST_F(AnimationStatesTest, FootstepsWithoutClipsAreSilent) {
    Load(
        R"({"type": "AudioSource"}, {"type": "FootstepEffectBehaviour", "_footstepAudioSource": "#self"})");
    // More than one step is needed, since the first event is silent even when there are clips.
    for (int step = 0; step < 3; ++step) {
        World::Current().Tick(0.25f);
        EXPECT_NO_THROW(actor->GetComponent<IAnimationEventListener>()->WhenAnimationEvent(10));
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace

}  // namespace QZ::Game
