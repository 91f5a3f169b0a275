#include <malloc.h>

#include <map>

#include "engine/scene/Lifecycle.h"
#include "game/tests/support/GameTest.h"
#include "vorlund-core/foundation/signals/EventSignalContainer.h"

namespace QZ::Game {

namespace {

class LevelLoadsTest : public GameTest {
protected:
    /// The signals outlive every level, so it is on them that listeners would pile up.
    void WatchSignals() {
        for (const std::string name :
             {"Injected", "Initialize", "Greet", "Start", "Ending", "End", "Finalize",
              "StartRequested", "FinishReached", "LevelWon", "LevelLost", "RetryRequested"}) {
            Content<EventSignalContainer<>>("@signals/" + name)
                ->SetEventSignal(_signals[name] = MakeShared<EventSignal<>>());
        }
    }

    void Retry(int times) {
        for (int time = 0; time < times; ++time) {
            const Ref<GameObject> hero = Find("Hero");
            _signals["RetryRequested"]->Raise();
            RunFor(0.5f);
            ASSERT_FALSE(hero);
            TakeInfos();
        }
    }

    /// How many objects there are, and how many listeners each signal has.
    std::map<std::string, std::size_t> Census() const {
        std::map<std::string, std::size_t> counts{{"objects", Lifecycle::Current().LiveCount()}};
        for (const auto& [name, signal] : _signals) counts[name] = signal->onRaised.Count();
        return counts;
    }

private:
    std::map<std::string, Shared<EventSignal<>>> _signals;
};

TEST_F(LevelLoadsTest, AHundredReloadsLeaveNoObjectListenerOrMemoryBehind) {
    AddGameContent();
    WatchSignals();
    Service<SceneManager>().Load("Main");
    RunFor(0.5f);
    Retry(5);
    const auto before = Census();
    const std::size_t bytes = mallinfo2().uordblks;

    Retry(100);
    EXPECT_EQ(Census(), before);
    // The allocator's own caches fill up by some kilobytes.
    EXPECT_LT(mallinfo2().uordblks, bytes + 40'000);
}

}  // namespace

}  // namespace QZ::Game
