/*
 * Takes a delegation through its runs and checks which events are raised and in what order.
 * Starting the container tells the participants to begin and then raises the start event.
 * Participants report through UpdateDelegation whether they stand finished, and once none holds
 * the run back, the participants hear of its completion first and the delegation's own listeners
 * after them. Cancelling follows the same order. The fixture writes the events of both
 * participants and of the delegation into one list, so their order can be compared across objects.
 */
#include "vorlund-core/foundation/signals/EventDelegationContainer.h"
#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

namespace {

class DelegationTest : public CoreTest {
protected:
    using Participant = GeneralEventDelegator<>;

    DelegationTest() {
        delegation->onStart.Add(Note("start"));
        delegation->onComplete.Add(Note("complete"));
        delegation->onCanceled.Add(Note("canceled"));
        delegation->onAnyFinalize.Add(Note("final"));
        // Registering a before b decides the order in which they are told, which the expected
        // lists depend on.
        for (Participant* participant : {&a, &b}) {
            const std::string name = participant == &a ? "a " : "b ";
            participant->onDelegationBegin.Add(Note(name + "begins"));
            participant->onDelegationCompleted.Add(Note(name + "completed"));
            participant->onDelegationCancelled.Add(Note(name + "cancelled"));
            container->Register(participant);
        }
    }

    // The listener keeps its own copy of the text, because it runs long after this call has
    // returned.
    Listener<> Note(std::string text) {
        return [this, text] { heard.push_back(text); };
    }
    // Hands over the notes and leaves the list empty, so a check sees just what happened since the
    // previous call.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    Participant a, b;
    Ref<EventDelegationContainer<>> container = CreateAsset<EventDelegationContainer<>>();
    // Initialized through the container, so it has to be declared after it.
    Shared<EventDelegation<>> delegation = container->GetEventDelegation();
};

TEST_F(DelegationTest, CompletesOnceEveryParticipantStandsFinished) {
    EXPECT_TRUE(container->Start());
    EXPECT_THAT(Heard(), ElementsAre("a begins", "b begins", "start"));
    container->UpdateDelegation(&a, true);
    // A report can be taken back: when b finishes, a no longer stands finished and the run goes on
    // until a reports again.
    container->UpdateDelegation(&a, false);
    container->UpdateDelegation(&b, true);
    EXPECT_THAT(Heard(), IsEmpty());
    container->UpdateDelegation(&a, true);
    EXPECT_THAT(Heard(), ElementsAre("a completed", "b completed", "complete", "final"));
    EXPECT_FALSE(container->IsDelegating());
}

TEST_F(DelegationTest, CancellingForgetsTheReports) {
    container->Start();
    container->UpdateDelegation(&a, true);
    // Throws away the notes of the beginning, so the next check starts with the cancellation.
    Heard();
    EXPECT_TRUE(container->Cancel());
    EXPECT_THAT(Heard(), ElementsAre("a cancelled", "b cancelled", "canceled", "final"));
    container->Start();
    // Had the report of a survived the cancellation, this one from b would complete the second
    // run.
    container->UpdateDelegation(&b, true);
    EXPECT_TRUE(container->IsDelegating());
}

TEST_F(DelegationTest, ReportsFromInsideTheBeginningCompleteItOnceAndBeforeTheStartEvent) {
    // Reports while b has not yet been told to begin, so the run must not complete on the word of
    // a alone.
    a.onDelegationBegin.Add([&] { container->UpdateDelegation(&a, true); });
    b.onDelegationBegin.Add([&] {
        // Once unregistered, a hears nothing of the completion, so "a completed" is missing from
        // the expected list. The report of b then completes the run once, and the start event
        // still follows.
        container->Unregister(&a);
        container->UpdateDelegation(&b, true);
    });
    EXPECT_TRUE(container->Start());
    EXPECT_THAT(Heard(),
                ElementsAre("a begins", "b begins", "b completed", "complete", "final", "start"));
}

TEST_F(DelegationTest, ARunThatEndsDuringItsBeginningIsNotCompletedAgain) {
    container->Unregister(&a);
    b.onDelegationBegin.Add([&] { container->UpdateDelegation(&b, true); });
    // Leaves the container without participants while the run is completing, which must not count
    // as a second completion.
    b.onDelegationCompleted.Add([&] { container->Unregister(&b); });
    EXPECT_TRUE(container->Start());
    EXPECT_THAT(Heard(), ElementsAre("b begins", "b completed", "complete", "final", "start"));

    // No participant is left, so this run would complete right after its start event. The listener
    // cancels it first, and the cancellation is then the sole ending that is heard.
    delegation->onStart.Add([&] { container->Cancel(); });
    EXPECT_TRUE(container->Start());
    EXPECT_THAT(Heard(), ElementsAre("start", "canceled", "final"));
    EXPECT_FALSE(container->IsDelegating());
}

TEST_F(DelegationTest, ADestroyedParticipantIsPassedOverAndHoldsNothingBack) {
    auto gone = MakeShared<Participant>();
    gone->onDelegationBegin.Add(Note("gone begins"));
    container->Register(gone.Get());
    // Drops the last reference and so destroys the participant while it is still registered.
    gone = nullptr;
    container->Unregister(&a);
    container->Unregister(&b);
    EXPECT_TRUE(container->Start());
    // With nobody left to wait for, the run completes by itself, after the start event this time.
    EXPECT_THAT(Heard(), ElementsAre("start", "complete", "final"));
}

TEST_F(DelegationTest, AParticipantThatJoinsARunHoldsItBackUntilItReports) {
    container->Unregister(&a);
    container->Unregister(&b);
    Participant late;
    // Reports from within the completion, when the run is already over. This call produces the
    // "not running" error expected at the end.
    late.onDelegationCompleted.Add([&] { container->UpdateDelegation(&late, false); });
    container->Register(&a);
    container->Start();
    // The participant was never registered; its report during the run makes it take part, and
    // false means that it is not finished yet.
    container->UpdateDelegation(&late, false);
    container->UpdateDelegation(&a, true);
    EXPECT_TRUE(container->IsDelegating());
    container->UpdateDelegation(&late, true);
    EXPECT_FALSE(container->IsDelegating());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not running")));
}

TEST_F(DelegationTest, MisuseIsRefused) {
    // Registering twice throws, while the other misuses below are refused with a logged error and
    // leave the state as it was.
    EXPECT_THROW(container->Register(&a), std::invalid_argument);
    EXPECT_FALSE(container->Cancel());
    container->UpdateDelegation(&a, true);
    container->Start();
    EXPECT_FALSE(container->Start());
    container->SetEventDelegation(MakeShared<EventDelegation<>>());
    EXPECT_TRUE(container->IsDelegating());
    // The errors come in the order of the calls: cancelling, updating, starting again and
    // replacing the delegation during a run.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("you can cancel"), HasSubstr("cannot update"),
                                          HasSubstr("already running"), HasSubstr("override")));
}

// Gives the template instance a type of its own, which can be registered and named in content.
class ScoreDelegation : public EventDelegationContainer<int> {};

struct Scorer : Component {
    static void Describe(TypeBuilder<Scorer> type) {
        type.Base<Component>().Field("delegator", &Scorer::delegator);
    }

    GeneralEventDelegator<int> delegator;
};

TEST_F(DelegationTest, AnEmbeddedParticipantHearsTheStartArgument) {
    types.Add<ScoreDelegation, Scorer>();
    AddContent("signals/test.json", R"({"type": "ScoreDelegation", "name": "Score"})");
    auto& delegator =
        LoadObject(R"({"components": [{"type": "Scorer", "delegator": "@signals/Score"}]})")
            ->GetComponent<Scorer>()
            ->delegator;
    int completedWith = 0, finalizedWith = 0;
    delegator.onDelegationCompleted.Add([&](int score) { completedWith = score; });
    // The delegator comes from the loaded component, already pointing at the Score asset, but
    // takes part in a run once it has registered. It has to do so before Start to hear the
    // argument.
    delegator.Register();
    const Ref<ScoreDelegation> score = Content<ScoreDelegation>("@signals/Score");
    score->GetEventDelegation()->onAnyFinalized.Add([&](int with) { finalizedWith = with; });
    score->Start(7);
    // Starting with 7 completes nothing yet; the argument is delivered when the delegator reports
    // that it is finished.
    EXPECT_EQ(completedWith, 0);
    delegator.UpdateDelegation(true);
    EXPECT_EQ(completedWith, 7);
    EXPECT_EQ(finalizedWith, 7);
}

/// Keeps the box that each run hands it, and doubles the score it begins with.
struct Doubler : Tracked, IEventDelegator<int> {
    void OnDelegationBegin(const Shared<ArgVar<int>>& box) override {
        // Writes into the box that the run itself reads from, so a run started with 3 completes
        // with 6.
        box->value *= 2;
        kept.push_back(box);
    }
    void OnDelegationCompleted(const Shared<ArgVar<int>>&) override {}
    void OnDelegationCancelled(const Shared<ArgVar<int>>&) override {}

    std::vector<Shared<ArgVar<int>>> kept;
};

TEST_F(DelegationTest, EachRunHandsOutABoxOfItsOwnThatKeepsItsValue) {
    const auto score = CreateAsset<ScoreDelegation>();
    std::vector<int> completedWith;
    score->GetEventDelegation()->onComplete.Add([&](int with) { completedWith.push_back(with); });
    Doubler doubler;
    score->Register(&doubler);
    for (const int start : {3, 5}) {
        score->Start(start);
        // Completes the run before the next one starts, which would otherwise be refused as
        // already running.
        score->UpdateDelegation(&doubler, true);
    }
    EXPECT_THAT(completedWith, ElementsAre(6, 10));
    ASSERT_EQ(doubler.kept.size(), 2u);
    EXPECT_NE(doubler.kept[0], doubler.kept[1]);
    // The first box still reads 6 after the second run has ended with 10, which a box reused
    // between runs could not do.
    EXPECT_EQ(doubler.kept[0]->value, 6);
}

}  // namespace

}  // namespace QZ::Vorlund::Core
