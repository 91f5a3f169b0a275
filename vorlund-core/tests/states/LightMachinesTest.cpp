/*
 * Tests three small state machines by letting states log what happens to them and comparing the
 * log, in order, with a complete expected list. States and switches of the light machine answer
 * with the id to go to, read through a pointer, so a test can change the answer between updates.
 * The second machine follows transition objects between its states, and the director hands an
 * agent to states kept under integer keys. Because the lists are complete, a call that must do
 * nothing is proved by the entry that is absent.
 */
#include "vorlund-core/states/light/LightStateMachine.h"
#include "vorlund-core/states/light/SimpleStateDirector.h"
#include "vorlund-core/states/light/StateMachine.h"
#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

namespace {

using LightMachinesTest = CoreTest;

struct Numbered : LightState<int, int*> {
    using LightState<int, int*>::LightState;
    void OnEnter() override { Log::Info(fmt::format("enter {}", UniqueID())); }
    void OnExit() override { Log::Info(fmt::format("exit {}", UniqueID())); }
    int EvaluateTransition() override { return *Owner(); }
};

struct Forcing : LightAnyStateSwitch<int, int*> {
    using LightAnyStateSwitch<int, int*>::LightAnyStateSwitch;
    int EvaluateTransition() override { return *Owner(); }
};

// Zero stands for no opinion. With forced at 0 both switches pass and state 1 gets its 2; with
// forced at 1 the second switch beats the 2 that the state still asks for.
TEST_F(LightMachinesTest, TheFirstSwitchThatSpeaksOverrulesTheState) {
    int wanted = 2, stay = 0, forced = 0;
    LightStateMachine<int> machine(0, MakeShared<Numbered>(1, &wanted),
                                   {MakeShared<Forcing>(&stay), MakeShared<Forcing>(&forced)},
                                   {MakeShared<Numbered>(2, &wanted)});
    machine.onStateChanged.Add([](int from, int to) { Log::Info(fmt::format("{}>{}", from, to)); });
    // The 9 matches neither state, so it is logged and state 1 is not exited.
    for (const int next : {0, 1, 9}) {
        forced = next;
        machine.Update();
    }
    machine.Stop();
    EXPECT_THAT(TakeInfos(), ElementsAre("enter 1", "exit 1", "enter 2", "1>2", "exit 2", "enter 1",
                                         "2>1", "Unrecognized id = 9 by Numbered"));
}

struct Named : State<int> {
    using State::State;
    void OnEnter() override { Log::Info(LogLabel()); }
};

TEST_F(LightMachinesTest, AnUpdateTakesTheFirstOpenTransitionAndNoMore) {
    StateMachine<int> machine(7), other(0);
    Named a(&machine, "a"), b(&machine, "b"), c(&machine, "c"), stranger(&other, "stranger");
    const auto removed = MakeShared<Transition<int>>(&a, &c);
    machine.AddTransition(removed);
    // The machine's owner is 7, so this condition is false and the search goes on to the
    // transition from a to b.
    machine.AddTransition(
        MakeShared<Transition<int>>(&a, &c, [](const auto& asked) { return asked->Owner() != 7; }));
    machine.AddTransition(MakeShared<Transition<int>>(&a, &b));
    machine.AddTransition(MakeShared<Transition<int>>(&b, &c));
    machine.RemoveTransition(removed);

    machine.Start(&a);
    // This comes before Initialize and has no effect: c is absent from the first log.
    machine.EnterState(&c);
    machine.Initialize();
    machine.EnterState(&stranger);
    machine.Update();
    EXPECT_THAT(TakeInfos(), ElementsAre("a", "b"));
    // This update takes b to c; the next finds no way out of c and logs nothing.
    machine.Update();
    machine.Update();
    EXPECT_THAT(TakeInfos(), ElementsAre("c"));
}

struct Talking : SimpleState<std::string> {
    void OnEnter(const std::string& agent) override { Log::Info(agent + " enters"); }
    void OnExit(const std::string& agent) override { Log::Info(agent + " exits"); }
    void OnPause(const std::string& agent) override { Log::Info(agent + " pauses"); }
};

TEST_F(LightMachinesTest, ADirectorRefusesWhatDoesNotFitItsState) {
    SimpleStateDirector<int, std::string> director;
    director.Pause();
    director.Start("Ann", 1, {{1, MakeShared<Talking>()}});
    director.EnterStateIfNotEntered(1);
    EXPECT_THROW(director.EnterState(2), KeyNotFoundError);
    // Entering the current key again is a real new entry, unlike EnterStateIfNotEntered, which
    // left the log alone.
    director.EnterState(1);
    director.Unpause();
    director.Pause();
    director.Pause();
    EXPECT_THAT(TakeInfos(), ElementsAre("Ann enters", "Ann exits", "Ann enters", "Ann pauses"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NOT RUNNING"), HasSubstr("NOT PAUSED"),
                                          HasSubstr("ALREADY PAUSED")));
}

}  // namespace

}  // namespace QZ::Vorlund::Core
