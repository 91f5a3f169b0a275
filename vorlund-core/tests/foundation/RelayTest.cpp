/*
 * Covers the singletons that live across scenes, those bound to one scene, and the time control
 * that scales the engine's clock. Persistent singletons come into being on first use or from a
 * loaded scene, while scene-bound ones must be loaded, and go when their scene is unloaded. The
 * tests register their own types before loading objects that name them, then advance frames and
 * read back the log or the events.
 */
#include "vorlund-core/foundation/time/StaticUpdater.h"
#include "vorlund-core/foundation/time/TimeControl.h"
#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

namespace {

using RelayTest = CoreTest;

// Subscribing is enough to create the relay. The later scene brings a second one, which is gone
// after the frame, so each event is heard once. The order heard is the engine's, fixed step,
// frame, late, and not that of subscribing.
TEST_F(RelayTest, OneRelayOutlivesScenesAndRemovesItsCopies) {
    const Ref<Scene> scene = LoadObjects("[]");
    std::string heard;
    StaticUpdater::onLateUpdate().Add([&] { heard += "late "; });
    StaticUpdater::onUpdate().Add([&] { heard += "frame "; });
    StaticUpdater::onFixedUpdate().Add([&] { heard += "step "; });
    EXPECT_TRUE(StaticUpdater::CreatedByRequirement());
    Service<SceneManager>().Unload(scene);
    LoadObjects(R"([{"components": [{"type": "StaticUpdater"}]}])");

    World::Current().Tick(0.03f);
    EXPECT_EQ(heard, "step frame late ");
    EXPECT_THAT(FindComponents<StaticUpdater>(),
                ElementsAre(Find<StaticUpdater>("[StaticUpdater]")));
}

TEST_F(RelayTest, AScenesOwnRelayIsUsed) {
    LoadObjects(R"([{"tag": "Own", "components": [{"type": "StaticUpdater"}]}])");
    EXPECT_EQ(StaticUpdater::Instance()->GetGameObject()->Tag(), "Own");
    EXPECT_FALSE(StaticUpdater::CreatedByRequirement());
}

class Beacon : public PersistentSingleton<Beacon> {};

// The initialized and created flags are held in common: creating the updater turns them on for
// Beacon before any Beacon exists. They therefore cannot tell whether one particular singleton is
// there, though the instances themselves remain separate.
TEST_F(RelayTest, EveryPersistentSingletonSharesTheFlagsOfAll) {
    types.Add<Beacon>();
    EXPECT_FALSE(PersistentSingleton<>::IsInitialized() || Beacon::CreatedByRequirement());
    StaticUpdater::Create();
    EXPECT_TRUE(Beacon::IsInitialized() && Beacon::CreatedByRequirement());
    EXPECT_TRUE(PersistentSingleton<>::IsInitialized());
    EXPECT_EQ(Beacon::Instance()->GetGameObject()->Name(), "[Beacon]");
    EXPECT_NE(Beacon::Instance()->GetGameObject(), StaticUpdater::Instance()->GetGameObject());
}

class Referee : public NonPersistentSingleton<Referee> {
    void OnInitialize() override { Log::Info(Name() + " arrives"); }
    void OnValidDestroy() override { Log::Info(Name() + " leaves"); }
};

TEST_F(RelayTest, OnlyTheFirstSceneBoundSingletonInitializesAndASecondSaysSoOnceAsItGoes) {
    types.Add<Referee>();
    const auto scene = LoadObjects(R"([
        {"name": "Idle", "components": [{"type": "Referee"}]},
        {"name": "First", "components": [{"type": "Referee", "_initializeASAP": true}]},
        {"name": "Second", "components": [{"type": "Referee", "_initializeASAP": true}]}])");
    Step();
    // Initializing again has no effect, so the log further down holds a single arrival.
    Referee::Instance()->Initialize();
    EXPECT_FALSE(Find("Second")->GetComponent<Referee>());
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("There is two")));

    Service<SceneManager>().Unload(scene);
    EXPECT_FALSE(Referee::IsInstanceReady());
    EXPECT_THAT(TakeInfos(), ElementsAre("First arrives", "First leaves"));
}

// An object stored as initialized skips its arrival hook, yet still runs its leaving hook.
TEST_F(RelayTest, ASceneBoundSingletonThatArrivesInitializedIsNotInitializedAgain) {
    types.Add<Referee>();
    const auto scene = LoadObjects(R"([{"name": "Ready", "components": [
        {"type": "Referee", "_initializeASAP": true, "isInitialized": true}]}])");
    Step();
    EXPECT_TRUE(Referee::IsInstanceReady());
    Service<SceneManager>().Unload(scene);
    EXPECT_THAT(TakeInfos(), ElementsAre("Ready leaves"));
}

// Scales apply to the values found at initialization and do not pile up: 2 * 0.5 gives 1, where
// chaining after 0.1 would give 0.1. The fixed step shrinks along with them, from 0.02 to 0.01.
TEST_F(RelayTest, TimeControlScalesFromWhatItFoundAndPutsThatBack) {
    Time::SetTimeScale(2);
    TimeControl control;
    control.Initialize();
    control.SetTimeScale(0.1f);
    control.SetTimeScale(0.5f);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Time::FixedDeltaTime(), 0.01f);
    control.Dispose();
    EXPECT_EQ(Time::TimeScale(), 2);
    EXPECT_EQ(Time::FixedDeltaTime(), 0.02f);
}

}  // namespace

}  // namespace QZ::Vorlund::Core
