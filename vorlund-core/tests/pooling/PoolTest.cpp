/*
 * Takes the pools for game objects and for assets through making, handing out, returning, trimming
 * and removal, and checks both the counts and the order in which the hooks fire. The probe types
 * log a word from their hooks, and Trace() yields the words logged since it was last called,
 * joined by spaces; a bare call to it throws away the words of the preparation. The object tests
 * mostly share one keeper, which holds a pool for each prefab, while the asset tests load pools of
 * their own. Tests that expect a pool to have destroyed something take a step before they look.
 */
#include "vorlund-core/actors/ActorGroup.h"
#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"
#include "vorlund-core/pooling/GameObjectPoolMemberBehaviour.h"
#include "vorlund-core/pooling/PointerModelGameObjectPool.h"
#include "vorlund-core/pooling/PoolSetup.h"
#include "vorlund-core/pooling/assets/GeneralScriptableObjectPool.h"
#include "vorlund-core/tests/support/StateTest.h"

namespace QZ::Vorlund::Core {

namespace {

// Turns each pool hook and each switch on or off into one word, so a test can compare a whole
// sequence as one string. The bool given at registration is not logged, so the word is the same
// for either value.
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

/// Joins a copy only after its pool has taken it in.
struct Latecomer : Component, IGameObjectPoolRetrieveListener, IGameObjectPoolReturnedListener {
    void OnRetrievedFromGameObjectPool() override { Log::Info("late retrieved"); }
    void OnReturnedToGameObjectPool() override { Log::Info("late returned"); }
};

/// Says, as its object is switched off, whether the object still counts as in use.
struct Standing : Component {
    // Needs a pool member on the same object, as the membership is read without a check. Reading
    // it inside the hook tells whether a pool switches the object off before or after it stops
    // counting it as in use.
    void WhenDisabled() override {
        const auto member = GetComponent<IGameObjectPoolMember>();
        Log::Info(member->PoolMembership()->IsActive() ? "off in use" : "off idle");
    }
};

/// A pool of another kind, which only registers what it is given.
struct ForeignPool : Tracked, IGameObjectPool {
    // The answers are empty or zero and the commands do nothing, so whatever happens to an object
    // registered here is the work of its membership and not of the pool.
    float AverageInactiveCountPerRetrieve() const override { return 0; }
    Ref<Transform> PoolObjectParent() const override { return {}; }
    Ref<GameObject> ClonedGameObject() const override { return {}; }
    void Initialize(const Ref<Transform>&, const Ref<GameObject>&, const GameObjects&,
                    int) override {}
    void RegisterInstantiatedObjects(const GameObjects&) override {}
    void DeleteInactive(int) override {}
    void DeleteAllInactive() override {}
    Ref<GameObject> Retrieve() override { return {}; }
    void Return(const Ref<GameObject>&) override {}
    void ReturnForDestroy(const Ref<GameObject>&) override {}
    void EvaluateUsage() override {}
    void Remove() override {}
};

/// Says when a copy of it is made and when one is about to be destroyed.
class CountedAsset : public TracedAsset {
public:
    static void Describe(TypeBuilder<CountedAsset> type) { type.Base<TracedAsset>(); }

private:
    // Only the hook for copies logs, so setting up the original adds no word: registering with a
    // count of 3 reads "copied copied copied".
    void OnInitializeAsClone() override { Log::Info("copied"); }
    void OnCheckoutDestroy() override { Log::Info("dropped"); }
};

/// Asks its pool for another copy of its asset as it is about to be destroyed.
class NeedyAsset : public TracedAsset {
public:
    static void Describe(TypeBuilder<NeedyAsset> type) { type.Base<TracedAsset>(); }
    // Static, so that the test can reach the late copy without going through the asset that asked
    // for it.
    static inline Ref<IPoolableScriptableObject> last;

private:
    // Runs while the copy is on its way out and calls back into the pool at that moment. The check
    // for a clone keeps the original from asking, and the check for an owner guards the call
    // through it.
    void OnCheckoutDestroy() override {
        if (IsClone() && OwnerPool()) last = OwnerPool()->Retrieve(Original());
    }
};

/// Says, in its initialization hooks, what it already counts as.
class SelfAwareAsset : public TracedAsset {
public:
    static void Describe(TypeBuilder<SelfAwareAsset> type) { type.Base<TracedAsset>(); }

private:
    void OnInitializeAsOriginal() override { Tell("original"); }
    void OnInitializeAsClone() override { Tell("copy"); }
    // The first word names the hook and the rest the flags already set, so a copy whose hook runs
    // before it counts as initialized says "copy clone not yet initialized".
    void Tell(const std::string& what) {
        Log::Info(what + (IsOriginal() ? " original" : "") + (IsClone() ? " clone" : "") +
                  (IsInitialized() ? " initialized" : " not yet initialized"));
    }
};

class PoolTest : public StateTest {
protected:
    void SetUp() override {
        types.Add<Witness, Latecomer, Standing, CountedAsset, NeedyAsset, SelfAwareAsset>();
        // Cube takes over Ball's components, which gives a second prefab, and so a second pool,
        // whose copies behave alike. The actor names its own object as its pool member.
        AddContent("templates/test.json", R"([{"name": "Ball", "components": [{"type": "Witness"},
            {"type": "MonoActor", "_poolMember": "#self"}, {"type": "GameObjectPoolMemberBehaviour"}]},
            {"name": "Cube", "extends": "@templates/Ball"}])");
        AddContent("states/test.json", R"([{"type": "TracedAsset", "name": "P"},
            {"type": "CountedAsset", "name": "Q"}, {"type": "CountedAsset", "name": "Unseen"},
            {"type": "SelfAwareAsset", "name": "Aware"}, {"type": "NeedyAsset", "name": "Needy"}])");
        AddContent("keys/test.json", R"([{"type": "ListGameObjectCVK", "name": "All"},
            {"type": "BlackboardKey", "name": "Level"}, {"type": "ActionKey", "each": ["Setup", "Other"]}])");
        ball = Content<GameObject>("@templates/Ball");
        keeper = PointerModelGameObjectPool::MainInstance().As<PointerModelGameObjectPool>();
    }
    // Goes through the member on the object instead of the keeper, so the object's own membership
    // decides which pool, if any, gets it back.
    static void Return(const Ref<GameObject>& copy) {
        copy->GetComponent<IGameObjectPoolMember>()->ReturnPool();
    }
    static Shared<GameObjectPool> PoolOf(const PointerModelGameObjectPool& keeper,
                                         const Ref<GameObject>& prefab) {
        return keeper.Pools().At(prefab).As<GameObjectPool>();
    }
    static int Idle(const PointerModelGameObjectPool& keeper, const Ref<GameObject>& prefab) {
        return PoolOf(keeper, prefab)->InactiveCount();
    }

    Ref<GameObject> ball;
    Ref<PointerModelGameObjectPool> keeper;
};

TEST_F(PoolTest, ACopyHearsEachStepAndIsHandedOutOldestFirst) {
    const Ref<GameObject> first = keeper->Retrieve(ball);
    // The first four words come from making the copy and the last two from handing it out; a later
    // retrieval of an idle copy logs only "on retrieved".
    EXPECT_EQ(Trace(), "on off made registered on retrieved");
    // The first retrieval of a prefab sets up its pool, with a parent of its own between the
    // keeper and the copies.
    EXPECT_EQ(first->Path(), "[Runtime Initialized Pool]/Ball[PoolParent]/Ball");
    EXPECT_TRUE(first->GetComponent<Actor>()->IsInitialized());

    const Ref<GameObject> second = VPoolHelpers::CreateObject(keeper, ball, {}, Vector3(1, 2, 3));
    Trace();
    Return(second);
    // A repeated return must do nothing. If it put the copy on the idle list a second time, two
    // later retrievals could hand the same object to two holders.
    Return(second);
    EXPECT_EQ(Trace(), "off returned");
    Return(first);
    Step();
    EXPECT_EQ(second->GetTransform()->Parent(), first->GetTransform()->Parent());
    // The copies came back in the order second, first, and leave in that order; a stack would give
    // first here.
    EXPECT_EQ(keeper->Retrieve(ball), second);
    EXPECT_EQ(keeper->Retrieve(ball), first);
}

TEST_F(PoolTest, AListenerAddedAfterRegistrationHearsRetrievalsAndReturns) {
    const Ref<GameObject> copy = keeper->Retrieve(ball);
    // The copy is already registered at this point, so a member that gathered its listeners once,
    // at registration, would miss this one.
    copy->AddComponent<Latecomer>();
    Trace();
    Return(copy);
    EXPECT_EQ(Trace(), "off returned late returned");
    EXPECT_EQ(keeper->Retrieve(ball), copy);
    EXPECT_EQ(Trace(), "on retrieved late retrieved");
}

TEST_F(PoolTest, APoolTakesInObjectsThatItDidNotMakeIdleOrInUseAsEachStarts) {
    LoadObjects(
        R"([{"name": "Idle", "components": [{"type": "Witness"}, {"type": "GameObjectPoolMemberBehaviour"}]},
        {"name": "Busy", "components": [{"type": "Witness"}, {"type": "GameObjectPoolMemberBehaviour", "_startsActive": true}]}])");
    const Ref<GameObject> idle = FindGameObject("Idle"), busy = FindGameObject("Busy");
    Trace();
    keeper->TryAddPool(keeper->GetTransform(), ball, {idle, busy}, 0);
    // Only Idle is switched off, as Busy starts active and stays on. "made" is absent, since the
    // pool did not make either object.
    EXPECT_EQ(Trace(), "off registered registered");
    EXPECT_EQ(PoolOf(*keeper, ball)->ActiveCount(), 1);
    EXPECT_EQ(Idle(*keeper, ball), 1);

    // Idle is the only object waiting, so it is handed out and no copy is made.
    EXPECT_EQ(keeper->Retrieve(ball), idle);
    Return(busy);
    EXPECT_EQ(Trace(), "on retrieved off returned");
    // Busy was loaded without a parent; its return puts it under the one that the pool was given.
    EXPECT_EQ(busy->GetTransform()->Parent(), keeper->GetTransform());

    keeper->TryRemovePool(ball);
    Step();
    // By now the two have changed places, idle being in use and busy waiting, so removing the pool
    // has to destroy objects of both kinds.
    EXPECT_FALSE(idle || busy);
}

TEST_F(PoolTest, AnObjectRegisteredByAPoolOfAnotherKindCountsAsRegistered) {
    LoadObjects(
        R"([{"name": "Loose", "components": [{"type": "Witness"}, {"type": "GameObjectPoolMemberBehaviour"}]}])");
    const Ref<GameObject> loose = FindGameObject("Loose");
    const auto& membership = loose->GetComponent<IGameObjectPoolMember>()->PoolMembership();
    ForeignPool foreign;
    membership->CheckoutRegister(&foreign);
    EXPECT_TRUE(membership->IsRegistered());
    // The foreign pool's Return is empty, so a registered object outlives this call. The same call
    // further down, after unregistering, finds no pool and destroys the object.
    Return(loose);
    Step();
    EXPECT_TRUE(loose);

    membership->CheckoutUnregister();
    EXPECT_FALSE(membership->IsRegistered());
    Return(loose);
    Step();
    EXPECT_FALSE(loose);
}

TEST_F(PoolTest, ACopyInUseTakenInIdleByAnotherPoolIsSwitchedOffBeforeItLeavesItsUse) {
    LoadObjects(
        R"([{"name": "Used", "components": [{"type": "Standing"}, {"type": "GameObjectPoolMemberBehaviour"}]}])");
    const Ref<GameObject> used = FindGameObject("Used"),
                          cube = Content<GameObject>("@templates/Cube");
    keeper->TryAddPool(keeper->GetTransform(), ball, {used}, 0);
    // The pool was set up with a count of 0 and holds just this object, so the retrieval puts that
    // very object in use.
    EXPECT_EQ(keeper->Retrieve(ball), used);
    Trace();
    keeper->TryAddPool(keeper->GetTransform(), cube, {used}, 0);
    // Used does not start active, so the cube pool takes it in as idle. The word must be "off in
    // use": an object marked idle first would say "off idle", and one switched off twice would log
    // two words.
    EXPECT_EQ(Trace(), "off in use");
    EXPECT_FALSE(used->GetComponent<IGameObjectPoolMember>()->PoolMembership()->IsActive());
}

TEST_F(PoolTest, APoolInitializedAgainStartsFromEmptyListsAndForgetsTheCopiesItHad) {
    keeper->TryAddPool(keeper->GetTransform(), ball, {}, 2);
    const Ref<GameObject> old = keeper->Retrieve(ball);
    const Shared<GameObjectPool> pool = PoolOf(*keeper, ball);
    // Called on the pool itself, because the keeper already has one for this prefab. The new count
    // of 1 makes one copy and does not add to the two from before.
    pool->Initialize(keeper->GetTransform(), ball, {}, 1);
    EXPECT_EQ(pool->ActiveCount(), 0);
    EXPECT_EQ(pool->InactiveCount(), 1);

    const Ref<GameObject> fresh = keeper->Retrieve(ball);
    EXPECT_NE(fresh, old);
    // The old copy still leads back to this pool but is in neither of its lists. The pool reports
    // that and leaves its counts at 1 and 0, so the stray copy can't be handed out later.
    Return(old);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("wasn't considered as active by this pool")));
    EXPECT_EQ(pool->ActiveCount(), 1);
    EXPECT_EQ(pool->InactiveCount(), 0);
    // Two copies from the first setup and one from the second: the forgotten ones stay in the
    // scene as children and are not destroyed.
    EXPECT_EQ(keeper->GetTransform()->ChildCount(), 3);
}

TEST_F(PoolTest, ACopyTakenOutAgainAsItIsReturnedStaysWhereItsNewHolderPutIt) {
    const Ref<GameObject> holder = CreateGameObject("Holder");
    const Ref<GameObject> copy = keeper->Retrieve(ball);
    // The listener outlives this body: the world's teardown returns the copy once more.
    const auto retaken = std::make_shared<bool>(false);
    copy->GetComponent<IGameObjectPoolMember>()->PoolMembership()->onReturnPool().Add(
        holder, [this, holder, retaken](const Ref<GameObject>&) {
            // The exchange raises the flag before Retrieve is called, so the callback takes the
            // copy out once and ignores each later return.
            if (std::exchange(*retaken, true)) return;
            // The pool has made a single copy, and this call gets that one back, so the copy must
            // already be on the idle list when the callback runs.
            keeper->Retrieve(ball)->GetTransform()->SetParent(holder->GetTransform());
        });
    Return(copy);
    EXPECT_TRUE(*retaken);
    EXPECT_TRUE(copy->ActiveSelf());
    // A pool that moved the copy to its own parent after the callback would undo the new holder's
    // SetParent.
    EXPECT_EQ(copy->GetTransform()->Parent(), holder->GetTransform());
}

TEST_F(PoolTest, AnObjectIsTakenInByOnePoolOnceAndMovesWhenAnotherTakesItIn) {
    LoadObjects(
        R"([{"name": "Busy", "components": [{"type": "Witness"}, {"type": "GameObjectPoolMemberBehaviour", "_startsActive": true}]}])");
    const Ref<GameObject> busy = FindGameObject("Busy"),
                          cube = Content<GameObject>("@templates/Cube");
    keeper->TryAddPool(keeper->GetTransform(), ball, {busy}, 0);
    Trace();
    // Taking in an object the pool already has must change nothing: no hook fires and the count
    // stays at 1, where a second entry would make it 2.
    PoolOf(*keeper, ball)->RegisterInstantiatedObjects({busy});
    EXPECT_EQ(Trace(), "");
    EXPECT_EQ(PoolOf(*keeper, ball)->ActiveCount(), 1);

    keeper->TryAddPool(keeper->GetTransform(), cube, {busy}, 0);
    // The object moves and is not shared: the ball pool drops to 0 as the cube pool rises to 1.
    EXPECT_EQ(PoolOf(*keeper, ball)->ActiveCount(), 0);
    EXPECT_EQ(PoolOf(*keeper, cube)->ActiveCount(), 1);
    // Removing a pool destroys the objects it holds, so busy survives only if the ball pool has
    // really let go of it.
    keeper->TryRemovePool(ball);
    Step();
    EXPECT_TRUE(busy);
}

TEST_F(PoolTest, TrimmingACopyThatWasMadeInUseUnregistersItWithoutComplaint) {
    AddContent("templates/eager.json", R"({"name": "Eager", "components": [{"type": "Witness"},
        {"type": "GameObjectPoolMemberBehaviour", "_startsActive": true}]})");
    const Ref<GameObject> eager = Content<GameObject>("@templates/Eager");
    // Makes one copy for the idle list although its member is set to start active, so the two
    // settings pull against each other.
    keeper->TryAddPool(keeper->GetTransform(), eager, {}, 1);
    Trace();
    keeper->DeleteAllInactive();
    Step();
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // The closing "off" shows that the copy was still switched on while it waited; it goes off
    // only when it is destroyed, after it has been unregistered.
    EXPECT_EQ(Trace(), "unregistered off");
    EXPECT_EQ(Idle(*keeper, eager), 0);
}

TEST_F(PoolTest, AKeeperKeepsThePoolsAddedBeforeItsFirstRetrievalOrOverride) {
    // The two calls that may come first on a new keeper. Neither may throw away a pool that was
    // added by hand before it.
    const std::vector<std::function<void(PointerModelGameObjectPool&)>> firstUses = {
        [&](PointerModelGameObjectPool& bare) { EXPECT_TRUE(bare.Retrieve(ball)); },
        [&](PointerModelGameObjectPool& bare) {
            bare.OverridePools({{bare.GetTransform(), ball, {}, 9}});
        }};
    for (const auto& firstUse : firstUses) {
        const auto bare = CreateGameObject("Bare")->AddComponent<PointerModelGameObjectPool>();
        bare->TryAddPool(bare->GetTransform(), ball, {}, 2);
        const Shared<GameObjectPool> added = PoolOf(*bare, ball);
        firstUse(*bare);
        // Compares the pool itself and not its contents, so a rebuilt pool with the same prefab
        // and counts would fail.
        EXPECT_EQ(PoolOf(*bare, ball), added);
        // Still the two copies from TryAddPool: the retrieval uses one of them, and the override
        // leaves the existing pool as it is in spite of its count of 9.
        EXPECT_EQ(bare->GetTransform()->ChildCount(), 2);
    }
}

TEST_F(PoolTest, AnOverriderSetsUpItsPoolsOnItsOwnKeyAlone) {
    LoadObjects(R"([{"name": "Services", "components": [{"type": "SceneContext"},
            {"type": "PointerModelGameObjectPool"}, {"type": "GameObjectPoolInstaller", "_poolModel": "#self"},
            {"type": "GameObjectPoolOverrider", "_initializeKey": "@keys/Setup",
             "_poolSetupList": [{"Parent": "#Copies", "Prefab": "@templates/Ball", "InitialCount": 2}]}]},
        {"name": "Copies"}])");
    const auto services = Find<PointerModelGameObjectPool>("Services");
    const auto overrider = Find<GameObjectPoolOverrider>("Services");
    Trace();
    // A key other than the configured one must leave everything alone: no pool is set up and
    // nothing is logged.
    overrider->Invoke(Content<ActionKey<>>("@keys/Other"));
    EXPECT_FALSE(services->ContainsPool(ball));
    EXPECT_EQ(Trace(), "");

    overrider->Invoke(Content<ActionKey<>>("@keys/Setup"));
    // Only the end is compared, as the words for making two copies come before it. The overrider's
    // own line follows the last registration, so its copies are ready by then.
    EXPECT_THAT(Trace(), testing::EndsWith("registered Initialize Pool Overrider"));
    EXPECT_EQ(Idle(*services, ball), 2);
    // The copies go straight under the configured Parent, with no extra parent for the pool in
    // between.
    EXPECT_EQ(services->Retrieve(ball)->GetTransform()->Parent(), Find<Transform>("Copies"));
}

TEST_F(PoolTest, ADestroyedCopyIsNeverHandedOutAndLeavesItsGroupOnce) {
    const auto group =
        LoadObject(R"({"components": [{"type": "ActorGroup", "_returnToPoolMeansRemoval": true}]})")
            ->GetComponent<ActorGroup>();
    const Ref<GameObject> used = keeper->Retrieve(ball), idle = keeper->Retrieve(ball);
    for (const auto& copy : {used, idle}) group->AddActor(copy->GetComponent<IActor>());
    // In this group a return counts as leaving, so the count falls from 2 to 1 although the copy
    // still exists.
    Return(idle);
    EXPECT_EQ(group->Count(), 1);
    DestroyImmediate(used);
    // This copy left the group when it was returned, so its destruction must not take it out
    // again; the count of 0 comes from the destruction of used.
    DestroyImmediate(idle);
    EXPECT_EQ(group->Count(), 0);
    // The pool drops a destroyed copy from its idle list, so the next retrieval makes a new one
    // instead of handing out a dead reference.
    EXPECT_EQ(Idle(*keeper, ball), 0);
    EXPECT_TRUE(keeper->Retrieve(ball));
}

TEST_F(PoolTest, OverridingKeepsListedPoolsAndDestroysTheRest) {
    const Ref<GameObject> cube = Content<GameObject>("@templates/Cube");
    const Ref<GameObject> kept = keeper->Retrieve(ball), dropped = keeper->Retrieve(cube);
    // Lists only the ball, so the cube's pool goes together with its copy, even though that copy
    // is in use.
    keeper->OverridePools({{keeper->GetTransform(), ball, {}, 9}});
    Step();
    EXPECT_TRUE(kept && !dropped && !keeper->ContainsPool(cube));
    // The ball's pool is kept as it was: its one copy is in use, and the count of 9 adds no idle
    // ones.
    EXPECT_EQ(Idle(*keeper, ball), 0);

    const auto bare = CreateGameObject("Bare")->AddComponent<PointerModelGameObjectPool>();
    // Unlike the main instance, this keeper makes no pool for a prefab it doesn't know; it gives
    // an empty reference and an error that names the prefab.
    EXPECT_FALSE(bare->Retrieve(cube));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Pool doesn't exist for,Cube")));
}

TEST_F(PoolTest, IdleCopiesAreTrimmedOnlyAfterFifteenSecondsOfSamples) {
    keeper->TryAddPool(keeper->GetTransform(), ball, {}, 4);
    keeper->Retrieve(ball);
    // Four copies less the one in use leave three idle. Ten seconds of samples are too few to
    // judge by, so the call below trims nothing.
    RunFor(10);
    keeper->OptimizeByAverageUsage();
    EXPECT_EQ(Idle(*keeper, ball), 3);
    // Brings the total to 16 seconds, just past the limit. The next call then drops two of the
    // three idle copies and keeps one ready.
    RunFor(6);
    Trace();
    keeper->OptimizeByAverageUsage();
    EXPECT_EQ(Trace(), "unregistered unregistered");
}

TEST_F(PoolTest, AnAssetBelongsToOnePoolUntilThatGoesWithItsCopies) {
    // Each call loads a pool with a context of its own, so first and second are rivals for the
    // same asset.
    const auto load = [&] {
        return LoadObject(
                   R"({"components": [{"type": "SceneContext"}, {"type": "GeneralScriptableObjectPool"}]})")
            ->GetComponent<IScriptableObjectPool>();
    };
    const auto asset = Content<ActorState>("@states/P");
    const Ref<IScriptableObjectPool> first = load(), second = load();
    const auto copy = first->Retrieve(asset);
    first->Return(copy);
    // Returning twice must leave one idle entry: the next retrieval gives this copy and the one
    // after it has to give another.
    first->Return(copy);
    EXPECT_EQ(first->Retrieve(asset), copy);
    EXPECT_NE(first->Retrieve(asset), copy);
    // The first retrieval made first the owner of the asset, so any other pool is refused with an
    // empty reference and an error.
    EXPECT_FALSE(second->Retrieve(asset));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Owner is not this pool for P")));

    DestroyImmediate(first.As<Component>());
    Step();
    EXPECT_FALSE(copy);
    // With its owner gone the asset is free again, so the pool that was refused before may now
    // take it.
    EXPECT_TRUE(second->Retrieve(asset));
}

TEST_F(PoolTest, ACopyMadeWhileItsPoolGoesGoesWithTheRest) {
    const auto pool = LoadObject(R"({"components": [{"type": "SceneContext"},
        {"type": "GeneralScriptableObjectPool"}]})")
                          ->GetComponent<IScriptableObjectPool>();
    const auto copy = pool->Retrieve(Content<NeedyAsset>("@states/Needy"));
    DestroyImmediate(pool.As<Component>());
    // Makes sure that the pool really did serve the request during its own teardown; without a
    // late copy the last check would prove nothing.
    ASSERT_TRUE(NeedyAsset::last);
    Step();
    // The late copy must go too, though it did not exist when the teardown began; a pass over only
    // the copies known at the start would leave it behind.
    EXPECT_FALSE(copy || NeedyAsset::last);
}

TEST_F(PoolTest, AnAssetRegisteredWithACountHasThatManyCopiesUntilItIsUnregistered) {
    const auto pool = LoadObject(R"({"components": [{"type": "SceneContext"},
        {"type": "GeneralScriptableObjectPool"}]})")
                          ->GetComponent<IScriptableObjectPool>();
    const auto asset = Content<CountedAsset>("@states/Q");
    pool->Register(asset, 3);
    EXPECT_EQ(Trace(), "copied copied copied");
    std::vector<Ref<IPoolableScriptableObject>> out;
    for (int i = 0; i < 3; ++i) out.push_back(pool->Retrieve(asset));
    // All three retrievals are served from the copies made in advance, so nothing new is logged.
    EXPECT_EQ(Trace(), "");
    EXPECT_TRUE(out[0] != out[1] && out[1] != out[2] && out[2] != out[0]);

    // An unregistered copy passes to its holder, and the pool never hands it out again.
    EXPECT_EQ(pool->Unregister(out[0]), out[0]);
    pool->Return(out[0]);
    pool->Return(out[1]);
    // Both out[0] and out[1] were returned, but the first no longer belongs to the pool. Only
    // out[1] is waiting, so the retrieval after this one has to make a fourth copy.
    EXPECT_EQ(pool->Retrieve(asset), out[1]);
    const auto fourth = pool->Retrieve(asset);
    EXPECT_EQ(Trace(), "copied");

    // Unregistering the original destroys its copies, in use or idle, and leaves it registered.
    pool->Return(out[2]);
    EXPECT_EQ(pool->Unregister(asset), asset);
    // Four copies were made and one was given away, which leaves three to drop: out[1] and fourth
    // in use, and out[2] idle.
    EXPECT_EQ(Trace(), "dropped dropped dropped");
    Step();
    EXPECT_TRUE(out[0]);
    EXPECT_FALSE(out[1] || out[2] || fourth);
    EXPECT_TRUE(pool->ContainsRegistry(asset));
    EXPECT_TRUE(pool->Retrieve(asset));
    // No idle copy survived, so the original, still registered, is copied afresh.
    EXPECT_EQ(Trace(), "copied");

    // This asset was loaded but never given to a pool, so there is nothing to unregister: the
    // result is empty and the error says so.
    EXPECT_FALSE(pool->Unregister(Content<CountedAsset>("@states/Unseen")));
    EXPECT_THAT(TakeErrors(), ElementsAre("Not Initialized"));
}

TEST_F(PoolTest, AnAssetCountsAsInitializedOnlyOnceItsInitializationHookIsOver) {
    const auto pool = LoadObject(R"({"components": [{"type": "SceneContext"},
        {"type": "GeneralScriptableObjectPool"}]})")
                          ->GetComponent<IScriptableObjectPool>();
    const auto asset = Content<SelfAwareAsset>("@states/Aware");
    const auto copy = pool->Retrieve(asset);
    // The first retrieval sets up the original before it makes the copy. In both hooks the role is
    // already set and the initialized flag is not, so a hook can ask what it is but can't count on
    // being finished.
    EXPECT_EQ(Trace(), "original original not yet initialized copy clone not yet initialized");
    EXPECT_TRUE(asset->IsInitialized() && asset->IsOriginal());
    EXPECT_TRUE(copy->IsInitialized() && copy->IsClone() && !copy->IsOriginal());
}

TEST_F(PoolTest, APoolThatNoContextInstalledSaysOnceThatItsCopiesGoUninjected) {
    const auto pool =
        LoadObject(R"({"name": "Loose", "components": [{"type": "GeneralScriptableObjectPool"}]})")
            ->GetComponent<IScriptableObjectPool>();
    const auto asset = Content<ActorState>("@states/P");
    pool->Register(asset, 2);
    pool->Retrieve(asset);
    // Uses up the second of the two copies made by Register, so the retrieval after it has to make
    // a third.
    pool->Retrieve(asset);
    pool->Retrieve(asset);
    std::vector<std::string> where;
    for (const LogLine& line : log.lines) {
        if (line.level == LogLevel::Error) where.push_back(line.where);
    }
    // One entry, though copies are made in two separate calls: the pool complains once and not for
    // each copy.
    EXPECT_THAT(where, ElementsAre("Loose/GeneralScriptableObjectPool"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("copies it makes are not injected")));
}

TEST_F(PoolTest, APusherListsItsObjectOnceFromItsStartToItsDestruction) {
    LoadObjects(
        R"([{"name": "Level", "components": [{"type": "VariableBlackboard", "_isGlobal": true, "_blackboardKey": "@keys/Level"}]},
        {"name": "Lamp", "components": [{"type": "GameObjectPusher", "_blackboardKey": "@keys/Level", "_gameObject": "#self",
                                         "_gameObjectListCVK": "@keys/All"}]}])");
    // The pusher adds its object when it starts, and this step gives it the chance.
    Step();
    const auto list =
        GlobalBlackboardKeeper::Get("Level")->Get<SharedList<Ref<GameObject>>>("All")->Value();
    EXPECT_THAT(*list, ElementsAre(Find("Lamp")));
    DestroyImmediate(Find("Lamp"));
    // This is the very list the blackboard holds and not a snapshot, so the removal shows without
    // fetching it again.
    EXPECT_THAT(*list, IsEmpty());
}

TEST_F(PoolTest, APusherWhoseListVariableHasNoListYetGivesItOne) {
    // The null entry means that the variable exists but holds no list, so finding the variable is
    // not enough for the pusher.
    LoadObjects(
        R"([{"name": "Level", "components": [{"type": "VariableBlackboard", "_isGlobal": true, "_blackboardKey": "@keys/Level",
                                               "_dictionary": {"@keys/All": null}}]},
        {"name": "Lamp", "components": [{"type": "GameObjectPusher", "_blackboardKey": "@keys/Level", "_gameObject": "#self",
                                         "_gameObjectListCVK": "@keys/All"}]}])");
    Step();
    const auto list =
        GlobalBlackboardKeeper::Get("Level")->Get<SharedList<Ref<GameObject>>>("All")->Value();
    // Asserted, since the next line reads through the pointer.
    ASSERT_TRUE(list);
    EXPECT_THAT(*list, ElementsAre(Find("Lamp")));
}

TEST_F(PoolTest, APusherWhoseListHasBeenTakenAwayIsDestroyedQuietly) {
    LoadObjects(
        R"([{"name": "Level", "components": [{"type": "VariableBlackboard", "_isGlobal": true, "_blackboardKey": "@keys/Level"}]},
        {"name": "Lamp", "components": [{"type": "GameObjectPusher", "_blackboardKey": "@keys/Level", "_gameObject": "#self",
                                         "_gameObjectListCVK": "@keys/All"}]}])");
    Step();
    // Takes the list away after the pusher has put its object in, so at its destruction it finds
    // no list to leave.
    GlobalBlackboardKeeper::Get("Level")->Get<SharedList<Ref<GameObject>>>("All")->SetValue(
        nullptr);
    DestroyImmediate(Find("Lamp"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace

}  // namespace QZ::Vorlund::Core
