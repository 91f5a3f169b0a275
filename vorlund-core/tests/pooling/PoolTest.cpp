#include "vorlund-core/actors/ActorGroup.h"
#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"
#include "vorlund-core/pooling/GameObjectPoolMemberBehaviour.h"
#include "vorlund-core/pooling/PointerModelGameObjectPool.h"
#include "vorlund-core/tests/support/StateTest.h"

namespace QZ::Vorlund::Core {

namespace {

struct Witness : Component,
                 IGameObjectPoolInstantiateListener,
                 IGameObjectPoolRegisterListener,
                 IGameObjectPoolRetrieveListener,
                 IGameObjectPoolReturnedListener,
                 IGameObjectPoolUnregisterListener {
    void OnInstantiatedByGameObjectPool() override { Log::Info("made"); }
    void OnRegisteredToGameObjectPool(bool) override { Log::Info("registered"); }
    void OnRetrievedFromGameObjectPool() override { Log::Info("retrieved"); }
    void OnReturnedToGameObjectPool() override { Log::Info("returned"); }
    void OnUnregisterFromGameObjectPool() override { Log::Info("unregistered"); }
    void WhenEnabled() override { Log::Info("on"); }
    void WhenDisabled() override { Log::Info("off"); }
};

class PoolTest : public StateTest {
protected:
    void SetUp() override {
        types.Add<Witness>();
        AddContent("templates/test.json", R"([{"name": "Ball", "components": [{"type": "Witness"},
            {"type": "MonoActor", "_poolMember": "#self"}, {"type": "GameObjectPoolMemberBehaviour"}]},
            {"name": "Cube", "extends": "@templates/Ball"}])");
        AddContent("states/test.json", R"({"type": "TracedAsset", "name": "P"})");
        AddContent(
            "keys/test.json",
            R"([{"type": "ListGameObjectCVK", "name": "All"}, {"type": "BlackboardKey", "name": "Level"}])");
        ball = Content<GameObject>("@templates/Ball");
        keeper = PointerModelGameObjectPool::MainInstance().As<PointerModelGameObjectPool>();
    }
    static void Return(const Ref<GameObject>& copy) {
        copy->GetComponent<IGameObjectPoolMember>()->ReturnPool();
    }

    Ref<GameObject> ball;
    Ref<PointerModelGameObjectPool> keeper;
};

TEST_F(PoolTest, ACopyHearsEachStepAndIsHandedOutOldestFirst) {
    const Ref<GameObject> first = keeper->Retrieve(ball);
    EXPECT_EQ(Trace(), "on off made registered on retrieved");
    EXPECT_EQ(first->Path(), "[Runtime Initialized Pool]/Ball[PoolParent]/Ball");
    EXPECT_TRUE(first->GetComponent<Actor>()->IsInitialized());

    const Ref<GameObject> second = VPoolHelpers::CreateObject(keeper, ball, {}, Vector3(1, 2, 3));
    Trace();
    Return(second);
    Return(second);
    EXPECT_EQ(Trace(), "off returned");
    Return(first);
    Step();
    EXPECT_EQ(second->GetTransform()->Parent(), first->GetTransform()->Parent());
    EXPECT_EQ(keeper->Retrieve(ball), second);
    EXPECT_EQ(keeper->Retrieve(ball), first);
}

TEST_F(PoolTest, ADestroyedCopyIsNeverHandedOutAndLeavesItsGroupOnce) {
    const auto group =
        LoadObject(R"({"components": [{"type": "ActorGroup", "_returnToPoolMeansRemoval": true}]})")
            ->GetComponent<ActorGroup>();
    const Ref<GameObject> used = keeper->Retrieve(ball), idle = keeper->Retrieve(ball);
    for (const auto& copy : {used, idle}) group->AddActor(copy->GetComponent<IActor>());
    Return(idle);
    EXPECT_EQ(group->Count(), 1);
    DestroyImmediate(used);
    DestroyImmediate(idle);
    EXPECT_EQ(group->Count(), 0);
    EXPECT_EQ(keeper->Pools().At(ball)->InactiveCount(), 0);
    EXPECT_TRUE(keeper->Retrieve(ball));
}

TEST_F(PoolTest, OverridingKeepsListedPoolsAndDestroysTheRest) {
    const Ref<GameObject> cube = Content<GameObject>("@templates/Cube");
    const Ref<GameObject> kept = keeper->Retrieve(ball), dropped = keeper->Retrieve(cube);
    keeper->OverridePools({{keeper->GetTransform(), ball, {}, 9}});
    Step();
    EXPECT_TRUE(kept && !dropped && !keeper->ContainsPool(cube));
    EXPECT_EQ(keeper->Pools().At(ball)->InactiveCount(), 0);

    const auto bare = CreateGameObject("Bare")->AddComponent<PointerModelGameObjectPool>();
    EXPECT_FALSE(bare->Retrieve(cube));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Pool doesn't exist for,Cube")));
}

TEST_F(PoolTest, IdleCopiesAreTrimmedOnlyAfterFifteenSecondsOfSamples) {
    keeper->TryAddPool(keeper->GetTransform(), ball, {}, 4);
    keeper->Retrieve(ball);
    RunFor(10);
    keeper->OptimizeByAverageUsage();
    EXPECT_EQ(keeper->Pools().At(ball)->InactiveCount(), 3);
    RunFor(6);
    Trace();
    keeper->OptimizeByAverageUsage();
    EXPECT_EQ(Trace(), "unregistered unregistered");
}

TEST_F(PoolTest, AnAssetBelongsToOnePoolUntilThatGoesWithItsCopies) {
    const auto load = [&] {
        return LoadObject(R"({"components": [{"type": "GeneralScriptableObjectPool"}]})")
            ->GetComponent<IScriptableObjectPool>();
    };
    const auto asset = Content<ActorState>("@states/P");
    const Ref<IScriptableObjectPool> first = load(), second = load();
    const auto copy = first->Retrieve(asset);
    first->Return(copy);
    first->Return(copy);
    EXPECT_EQ(first->Retrieve(asset), copy);
    EXPECT_NE(first->Retrieve(asset), copy);
    EXPECT_FALSE(second->Retrieve(asset));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Owner is not this pool for P")));

    DestroyImmediate(first.As<Component>());
    Step();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(second->Retrieve(asset));
}

TEST_F(PoolTest, APusherListsItsObjectOnceFromItsStartToItsDestruction) {
    LoadObjects(
        R"([{"name": "Level", "components": [{"type": "VariableBlackboard", "_isGlobal": true, "_blackboardKey": "@keys/Level"}]},
        {"name": "Lamp", "components": [{"type": "GameObjectPusher", "_blackboardKey": "@keys/Level", "_gameObject": "#self",
                                         "_gameObjectListCVK": "@keys/All"}]}])");
    Step();
    const auto list =
        GlobalBlackboardKeeper::Get("Level")->Get<SharedList<Ref<GameObject>>>("All")->Value();
    EXPECT_THAT(*list, ElementsAre(Find("Lamp")));
    DestroyImmediate(Find("Lamp"));
    EXPECT_THAT(*list, IsEmpty());
}

}  // namespace

}  // namespace QZ::Vorlund::Core
