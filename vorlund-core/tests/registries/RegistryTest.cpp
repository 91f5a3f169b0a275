/*
 * Loads scenes with an injection context and checks what reaches the game object and actor
 * registries, when it leaves, and in what order installers run. The shared template gives the
 * context two children whose pluggable installers bind the registries and the time control.
 * Objects built on the lamp template enter the registry under one key, and the tests resolve that
 * registry from the container of the object named Context. The order of installation is read from
 * the info lines, and mistakes in the content from the error lines.
 */
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/foundation/time/TimeControl.h"
#include "vorlund-core/registries/RegistryInstallers.h"
#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

namespace {

/// Binds nothing, but says whether it already had the time control when it was asked to bind.
struct TimeReader : MonoInstaller {
    static void Describe(TypeBuilder<TimeReader> type) {
        type.Base<MonoInstaller>().Inject(&TimeReader::time);
    }
    void InstallBindings() override { Log::Info(time ? "with the time" : "without the time"); }

    // Empty until injection fills it through the member named in Describe.
    Ref<ITimeControl> time;
};

class RegistryTest : public CoreTest {
protected:
    RegistryTest() {
        types.Add<TimeReader>();
        AddContent("keys/test.json", R"({"type": "GameObjectKey", "name": "Lamp"})");
        // The ids are handles for other parts of the content: Models lists its two installers by
        // them, and tests use "#installer" to change which object a lamp tracks.
        AddContent("templates/test.json", R"([
            {"name": "Context", "components": [{"type": "SceneContext"}, {"type": "PluggableInstallerGroup"}], "children": [
                {"name": "Models", "components": [
                    {"type": "ModelGameObjectRegistryInstaller", "id": "objects"}, {"type": "ModelActorRegistryInstaller", "id": "actors"},
                    {"type": "PluggableInstaller", "_monoInstaller": ["#objects", "#actors"]}]},
                {"name": "Time", "components": [{"type": "MainInstaller"}, {"type": "PluggableInstaller", "_monoInstaller": ["#self"]}]}]},
            {"name": "Lamp", "components": [{"type": "GameObjectContext"}, {"type": "SceneContextAutoInstall"},
                {"type": "GameObjectRegistryInstaller", "id": "installer", "_type": "@keys/Lamp"}]}])");
    }

    // Takes one or more JSON objects, separated by commas and without the outer brackets, and puts
    // the context ahead of them in the scene.
    Ref<Scene> Load(const std::string& objects) {
        return LoadObjects(R"([{"name": "Context", "extends": "@templates/Context"}, )" + objects +
                           "]");
    }
    // Looks the context up by name on each call, so it follows the scene loaded last; the scene
    // must have an object called Context.
    template <class T>
    Ref<T> Resolve() {
        return Find<Context>("Context")->Container()->Resolve<T>();
    }
    Ref<GameObjectKey> Lamp() { return Content<GameObjectKey>("@keys/Lamp"); }
};

TEST_F(RegistryTest, ObjectsAreListedFromTheirStartUpToTheirDestructionInEveryLoadOfTheScene) {
    // The second pass starts after the first scene was unloaded, so entries or a container left
    // over from it would show up in the same checks.
    for (int load = 0; load < 2; ++load) {
        const auto scene = Load(R"({"name": "First", "extends": "@templates/Lamp"})");
        const auto registry = Resolve<IModelGameObjectRegistry>();
        // Made after the scene has started, yet it must register as well, and after First.
        const auto late = Instantiate(Content<GameObject>("@templates/Lamp"));
        EXPECT_THAT(*registry->GetGameObjects(Lamp()), ElementsAre(Find("First"), late));
        DestroyImmediate(Find("First"));
        EXPECT_THAT(*registry->GetGameObjects(Lamp()), ElementsAre(late));
        DestroyImmediate(late);
        EXPECT_FALSE(registry->Contains(Lamp()));

        // Gives the unloading something to undo: the scale has to go from 0.5 back to 1, or it
        // would leak into the next scene.
        Resolve<ITimeControl>()->SetTimeScale(0.5f);
        Service<SceneManager>().Unload(scene);
        EXPECT_EQ(Time::TimeScale(), 1);
    }
}

TEST_F(RegistryTest, AnObjectBeforeItsSceneStartsUpHasTheSceneInstalledFirst) {
    // With the context inactive, the lamp is the first to need it, so the lamp's own installation
    // has to set off that of the scene.
    LoadObjects(R"([{"name": "Context", "extends": "@templates/Context", "active": false},
                    {"name": "First", "extends": "@templates/Lamp"}])");
    EXPECT_THAT(TakeInfos(), ElementsAre("Installing Models", "Installing Time", "DiContainer",
                                         "Installed Self"));
    EXPECT_THAT(*Resolve<IModelGameObjectRegistry>()->GetGameObjects(Lamp()),
                ElementsAre(Find("First")));
    // Switching the context on afterwards must not install the scene a second time; First is still
    // listed just once.
    Find("Context")->SetActive(true);
    EXPECT_THAT(*Resolve<IModelGameObjectRegistry>()->GetGameObjects(Lamp()),
                ElementsAre(Find("First")));
}

TEST_F(RegistryTest, APluggedInstallerIsInjectedBeforeItBinds) {
    // The children given here join those of the template and come after them, so Time has already
    // bound its control when Reader's turn comes.
    LoadObjects(R"([{"name": "Context", "extends": "@templates/Context", "children": [
        {"name": "Reader", "components": [{"type": "TimeReader"},
            {"type": "PluggableInstaller", "_monoInstaller": ["#Reader:TimeReader"]}]}]}])");
    // Reader has the control before "Time Control Initialized" is logged: an installer may hold an
    // injected object but can't rely on it being initialized yet.
    EXPECT_THAT(TakeInfos(),
                ElementsAre("Installing Models", "Installing Time", "Installing Reader",
                            "with the time", "Time Control Initialized"));
}

TEST_F(RegistryTest, APluggableInstallerThatListsItselfSaysSoAndInstallsTheRest) {
    // The loop names itself first and the reader second. The entry for itself must be skipped with
    // an error and not followed, or it would never end, and the reader after it must still run.
    LoadObjects(R"([{"name": "Context", "extends": "@templates/Context", "children": [
        {"name": "Loop", "components": [{"type": "TimeReader", "id": "reader"},
            {"type": "PluggableInstaller", "id": "loop", "_monoInstaller": ["#loop", "#reader"]}]}]}])");
    EXPECT_THAT(TakeErrors(), ElementsAre("The pluggable installer lists itself"));
    EXPECT_THAT(TakeInfos(), ElementsAre("Installing Models", "Installing Time", "Installing Loop",
                                         "with the time", "Time Control Initialized"));
}

TEST_F(RegistryTest, AnObjectThatInstallsItselfIntoASceneWithoutAContextSaysSoAndStaysUninstalled) {
    // Uses LoadObjects directly, because Load would add the context that has to be absent here.
    LoadObjects(R"([{"name": "Lamp", "extends": "@templates/Lamp"}])");
    EXPECT_THAT(TakeErrors(), ElementsAre("The scene has no context to install into"));
    EXPECT_FALSE(Find<GameObjectContext>("Lamp")->IsInitialized());
}

TEST_F(RegistryTest, ATrackedChildLeavesOnce) {
    // The installer sits on Post but tracks its child Bulb, so Bulb is the one listed. Bulb
    // carries the GameObjectEvents that tracking a child calls for.
    Load(
        R"({"name": "Post", "extends": "@templates/Lamp", "overrides": {"#installer": {"_gameObject": "#Bulb"}},
             "children": [{"name": "Bulb", "components": [{"type": "GameObjectEvents"}]}]})");
    const auto registry = Resolve<IModelGameObjectRegistry>();
    EXPECT_THAT(*registry->GetGameObjects(Lamp()), ElementsAre(Find("Post/Bulb")));

    int left = 0;
    registry->onUnregister.Add([&] { ++left; });
    DestroyImmediate(Find("Post/Bulb"));
    EXPECT_FALSE(registry->Contains(Lamp()));
    // Post's installer goes only now, after its tracked child has already left. It must not
    // announce the child again, so the count stays at 1.
    DestroyImmediate(Find("Post"));
    EXPECT_EQ(left, 1);
}

TEST_F(RegistryTest, AnInstallerWhoseChildHasNoEventsRegistersNothingYetTellsOfItsGoing) {
    // Dud has no GameObjectEvents, so the installer reports an error and puts nothing in the
    // registry.
    Load(
        R"({"name": "Mute", "extends": "@templates/Lamp", "overrides": {"#installer": {"_gameObject": "#Dud"}},
             "children": [{"name": "Dud"}]})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("should have GameObjectEvents!")));
    const auto registry = Resolve<IModelGameObjectRegistry>();
    EXPECT_FALSE(registry->Contains(Lamp()));

    std::vector<Ref<GameObject>> left;
    registry->onUnregister.Add(
        [&](const Ref<GameObjectKey>&, const Ref<GameObject>& object) { left.push_back(object); });
    // Fetched while the object can still be found, to compare with what the callback receives.
    const Ref<GameObject> dud = Find("Mute/Dud");
    DestroyImmediate(Find("Mute"));
    // The notice of leaving is sent even for an object that was never listed, so a listener can't
    // assume that it has heard of it before.
    EXPECT_EQ(left, std::vector{dud});
}

TEST_F(RegistryTest, TrackingAStrangerIsAMistakeInTheContent) {
    // The load runs inside a lambda because the matcher has to make the call itself to catch what
    // it throws.
    EXPECT_THAT(
        [&] {
            Load(
                R"({"extends": "@templates/Lamp", "overrides": {"#installer": {"_gameObject": "#Context"}}})");
        },
        testing::ThrowsMessage<ContentError>(HasSubstr("You must put a child gameObject only!")));
}

TEST_F(RegistryTest, AnInstallerThatNamesItsOwnObjectTracksItAsOneThatNamesNone) {
    // The object is not its own child, and the lamp lists no GameObjectEvents, yet naming itself
    // must bring up neither of the complaints that a tracked object can cause.
    Load(R"({"name": "First", "extends": "@templates/Lamp",
             "overrides": {"#installer": {"_gameObject": "#self"}}})");
    const auto registry = Resolve<IModelGameObjectRegistry>();
    EXPECT_THAT(*registry->GetGameObjects(Lamp()), ElementsAre(Find("First")));
    DestroyImmediate(Find("First"));
    EXPECT_FALSE(registry->Contains(Lamp()));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(RegistryTest, AnActorGoesIntoTheActorRegistry) {
    // Guard has no SceneContextAutoInstall and is registered all the same, as it is loaded
    // together with an active context. The key is the one used for lamps, but the actors are
    // listed in a registry of their own.
    Load(R"({"name": "Guard", "components": [{"type": "MonoActor"}, {"type": "GameObjectContext"},
             {"type": "ActorRegistryInstaller", "_type": "@keys/Lamp"}]})");
    EXPECT_THAT(*Resolve<IModelActorRegistry>()->GetActors(Lamp()),
                ElementsAre(Find<Actor>("Guard")));
    DestroyImmediate(Find("Guard"));
    EXPECT_FALSE(Resolve<IModelActorRegistry>()->Contains(Lamp()));
}

}  // namespace

}  // namespace QZ::Vorlund::Core
