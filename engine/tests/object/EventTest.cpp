/*
 * Tests the event type against listeners that come, go and die, also in the middle of a raise. An
 * Ear appends its letter to a shared string, and the fixture's Raise returns and empties that
 * string, so the letters show who was called and in what order. Ownership matters throughout:
 * setting a Shared to null ends a listener or the event itself.
 */
#include "engine/tests/support/TestPrelude.h"

namespace QZ::Vorlund::Engine {

namespace {

struct Ear : Tracked {
    Ear(std::string& heard, char letter) : heard(heard), letter(letter) {}
    void Hear() { heard += letter; }

    std::string& heard;
    char letter;
};

class EventTest : public testing::Test {
protected:
    std::string Raise() {
        event->Raise(0);
        return std::exchange(heard, {});
    }

    std::string heard;
    Shared<Event<int>> event = MakeShared<Event<int>>();
    Shared<Ear> a = MakeShared<Ear>(heard, 'a');
    Shared<Ear> b = MakeShared<Ear>(heard, 'b');
};

TEST_F(EventTest, CallsInOrderAndRemovesTheLastEqualListener) {
    for (const auto& ear : {a, b, a}) event->Add(ear, &Ear::Hear);
    EXPECT_EQ(Raise(), "aba");
    event->Remove(a, &Ear::Hear);
    EXPECT_EQ(Raise(), "ab");
}

TEST_F(EventTest, WalksTheListAsItStoodWhenTheRaiseBegan) {
    event->Add([&] {
        // The raise goes on with the list it began with: a is still called after Clear, and b has
        // to wait for the next raise.
        event->Clear();
        event->Add(b, &Ear::Hear);
    });
    event->Add(a, &Ear::Hear);
    EXPECT_EQ(Raise(), "a");
    EXPECT_EQ(Raise(), "b");

    // The list is now b, this lambda, a. Removing a here does not stop its call in the current
    // raise.
    event->Add([&] { event->Remove(a, &Ear::Hear); });
    event->Add(a, &Ear::Hear);
    EXPECT_EQ(Raise(), "ba");
    EXPECT_EQ(Raise(), "b");
}

TEST_F(EventTest, SurvivesTheEndOfItsListenersAndOfItselfDuringARaise) {
    // Here a dies before its own Hear is reached and is skipped, while b is still called although
    // the event is gone.
    event->Add(a, [&] {
        a = nullptr;
        event = nullptr;
    });
    event->Add(a, &Ear::Hear);
    event->Add(b, &Ear::Hear);
    EXPECT_EQ(Raise(), "b");
}

TEST_F(EventTest, ALoneListenerMayChangeOrEndItsEventDuringARaise) {
    const Shared<Ear> owner = MakeShared<Ear>(heard, 'o');
    event->Add(owner, [&] {
        heard += 'x';
        event->Clear();
        event->Add(a, &Ear::Hear);
    });
    EXPECT_EQ(Raise(), "x");
    a = nullptr;
    EXPECT_EQ(Raise(), "");
    // The raise has dropped the entry of the dead listener from the count.
    EXPECT_EQ(event->Count(), 0u);

    event->Add(b, &Ear::Hear);
    // Leaves the next listener alone in the list, but after entries have come and gone.
    event->Remove(b, &Ear::Hear);
    event->Add(owner, [&] {
        heard += 'y';
        event = nullptr;
    });
    EXPECT_EQ(Raise(), "y");
}

TEST_F(EventTest, KeepsItsOrderAsItGrowsDropsTheDeadAndLosesListenersInTheMiddle) {
    std::vector<Shared<Ear>> ears;
    for (char letter = 'c'; letter <= 'l'; ++letter) {
        ears.push_back(MakeShared<Ear>(heard, letter));
        event->Add(ears.back(), &Ear::Hear);
    }
    // This ends d and g, and the next line removes i. With a added at the end, 8 of the 11
    // listeners remain.
    ears[1] = ears[4] = nullptr;
    event->Remove(ears[6], &Ear::Hear);
    event->Add(a, &Ear::Hear);
    EXPECT_EQ(Raise(), "cefhjkla");
    EXPECT_EQ(event->Count(), 8u);
    ears[0] = nullptr;
    for (int i = 0; i < 10; ++i) event->Add(b, &Ear::Hear);
    EXPECT_EQ(Raise(), "efhjklabbbbbbbbbb");
}

TEST_F(EventTest, AnErrorEndsTheRaiseAndLeavesTheEventUsable) {
    const Listener<int> failing = [] { throw std::runtime_error("no"); };
    event->Add(failing);
    event->Add(a, &Ear::Hear);
    // The throw leaves heard as it was, so a letter from a wrongly called would show up in the
    // next result.
    EXPECT_THROW(Raise(), std::runtime_error);
    event->Remove(failing);
    EXPECT_EQ(Raise(), "a");
}

TEST_F(EventTest, ALambdaLivesAsLongAsItsLastDelegateAndOneWithoutItsOwnerNeverRuns) {
    auto capture = std::make_shared<char>('x');
    const std::weak_ptr<char> captured = capture;
    {
        Listener<int> first = [this, capture] { heard += *capture; };
        // From here on the listeners alone keep the char alive, and captured tells when the last
        // of them has gone.
        capture.reset();
        Listener<int> copied = first;
        Listener<int> moved = std::move(first);
        Listener<int> assigned;
        assigned = copied;
        copied = std::move(moved);
        EXPECT_FALSE(first);
        EXPECT_FALSE(moved);
        event->Add(assigned);
        event->Add(copied);
        EXPECT_EQ(Raise(), "xx");
        event->Clear();
        EXPECT_FALSE(captured.expired());
    }
    EXPECT_TRUE(captured.expired());

    // An owner that is already empty makes the whole listener empty, and Add ignores it.
    const Listener<int> ownerless(Ref<Tracked>{}, [this] { heard += '!'; });
    EXPECT_FALSE(ownerless);
    event->Add(ownerless);
    EXPECT_FALSE(event->HasListeners());
}

TEST_F(EventTest, SubscriptionsAreUndoneExceptWhereTheSourceHasGone) {
    auto doomed = MakeShared<Event<int>>();
    Subscriptions subscriptions;
    // The first argument guards the source: b is gone by the time of Clear, which must then leave
    // the destroyed event alone.
    subscriptions.Add(b, *doomed, {a, &Ear::Hear});
    subscriptions.Add(a, *event, {a, &Ear::Hear});
    b = nullptr;
    doomed = nullptr;
    EXPECT_EQ(Raise(), "a");
    subscriptions.Clear();
    EXPECT_FALSE(event->HasListeners());
}

}  // namespace

}  // namespace QZ::Vorlund::Engine
