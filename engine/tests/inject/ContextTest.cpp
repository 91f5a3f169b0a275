/*
 * Loads scenes with injection contexts and reads the order of start-up from the log or compares
 * the injected objects. A Villager gets a Bucket, which in turn gets the Well, so one component
 * exercises both a transient and a single binding.
 */
#include "engine/inject/Context.h"

#include "engine/tests/support/WorldTest.h"

namespace QZ::Vorlund::Engine {

namespace {

struct Well : Tracked, IInitializable, IDisposable {
    void Initialize() override { Log::Info("initialized"); }
    void Dispose() override { Log::Info("disposed"); }
};

struct Bucket : Tracked {
    static void Describe(TypeBuilder<Bucket> type) { type.Inject(&Bucket::well); }
    Ref<Well> well;
};

struct WellInstaller : MonoInstaller {
    void InstallBindings() override {
        // Binding the one Well under both interfaces as well is what lets the context find it for
        // Initialize and Dispose.
        Container()->BindSingle<Well, Well, IInitializable, IDisposable>();
        Container()->BindTransient<Bucket, Bucket>();
    }
};

struct Villager : Component {
    static void Describe(TypeBuilder<Villager> type) {
        type.Base<Component>().Inject(&Villager::bucket).InjectMethod(&Villager::Construct);
    }
    // Reading bucket here relies on fields being injected before methods are called. The handler
    // added below runs after injection but before the Well is initialized.
    void Construct(const Ref<Well>& well) {
        Log::Info(well == bucket->well ? "injected" : "two wells");
        SceneContext::Of(GetGameObject()->GetScene())->onPostResolve.Add([] {
            Log::Info("resolved");
        });
    }
    void WhenCreated() override { Log::Info("created"); }

    Ref<Bucket> bucket;
};

class ContextTest : public WorldTest {
protected:
    ContextTest() { types.Add<WellInstaller, Villager>(); }

    Ref<Scene> LoadVillage() {
        // The Villager is listed ahead of the context, yet must be injected before its WhenCreated
        // runs.
        return LoadObjects(R"([{"name": "Ann", "components": [{"type": "Villager"}]},
            {"components": [{"type": "SceneContext"}, {"type": "WellInstaller"}]}])");
    }
};

TEST_F(ContextTest, StartsUpBeforeTheSceneAndDisposesWithIt) {
    Service<SceneManager>().Unload(LoadVillage());
    EXPECT_THAT(TakeInfos(),
                ElementsAre("injected", "resolved", "initialized", "created", "disposed"));
}

TEST_F(ContextTest, InnerContextsFallBackOnOuterOnesButPreferTheirOwn) {
    LoadVillage();
    // Bo's context has no installer and falls back on the first scene: a new Bucket, but the same
    // Well. Cy's own context supplies another Well.
    LoadObjects(R"([{"name": "Bo", "active": false, "components": [{"type": "Villager"}]},
        {"name": "Cy", "components": [{"type": "GameObjectContext"}, {"type": "WellInstaller"}, {"type": "Villager"}]},
        {"components": [{"type": "SceneContext", "parentScene": "Test1"}]}])");
    const Ref<Bucket> ann = Find<Villager>("Ann")->bucket, bo = Find<Villager>("Bo")->bucket;
    EXPECT_NE(ann, bo);
    EXPECT_EQ(ann->well, bo->well);
    EXPECT_NE(ann->well, Find<Villager>("Cy")->bucket->well);
}

TEST_F(ContextTest, AMissingServiceIsOneErrorThatNamesIt) {
    LoadObject(R"({"components": [{"type": "SceneContext"}, {"type": "Villager"}]})");
    EXPECT_THAT(TakeErrors(), ElementsAre("No service is bound for Bucket"));
}

}  // namespace

}  // namespace QZ::Vorlund::Engine
