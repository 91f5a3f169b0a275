/*
 * Times crowds of state-machine actors and a pool of game objects, each against something to
 * compare it with. A `Stage` registers the types, loads the templates and owns the world; the
 * benchmarks instantiate from it and tick it. The Plain structs repeat an actor's frame with bare
 * virtual calls: three conditions that stay false, then one state update that writes a value and
 * tells a listener. The actor and pool runs go through `RunWithoutAllocating`, so they also fail
 * if they still allocate once warm.
 */
#include <memory>

#include "bench/Allocations.h"
#include "engine/content/ContentLibrary.h"
#include "game/GameTypes.h"
#include "vorlund-core/actors/variants/FSMActor.h"
#include "vorlund-core/pooling/GameObjectPoolMemberBehaviour.h"
#include "vorlund-core/pooling/PointerModelGameObjectPool.h"

namespace QZ::Bench {

namespace {

/// With the one that the base gives its active state, that makes three false transitions.
class Walker : public FSMActor {
    void OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>& bindings) override {
        FSMActor::OnPrepareRootStateMachineBindings(bindings);
        // Both transitions lead from the active to the inactive state and share one condition, so
        // they are there to be tested, not to fire.
        for (int i = 0; i < 2; ++i) {
            _rootStateMachine.AddCallbackTransition(
                {_activeState.State(), _inactiveState.State(), {this, &Walker::IsTired}});
        }
    }
    bool IsTired() const { return _tired; }

    // Nothing sets it, so `IsTired` never takes a walker out of its active state.
    bool _tired = false;
};

// Each update writes one more than the last noted value, and the change callback notes the result:
// 0 leads to 1, then 2, then 3. So the writes keep changing the value and keep reaching the
// listener.
class WalkState : public MonoStateComponent {
    void OnEnter() override {
        // Must exist before `OnChange` is given it to watch.
        _distance = MakeShared<FloatVariable>();
        OnChange(_distance, &WalkState::Note);
        OnUpdate(&WalkState::Walk);
    }
    void Walk() { _distance->SetValue(_noted + 1); }
    void Note(float distance) { _noted = distance; }

    Var<float> _distance;
    float _noted = 0;
};

struct Stage {
    Stage() {
        RegisterGameTypes(types);
        types.Add<Walker, WalkState>();
        // "Ten" is a root with three copies of "Three", each a "Part" with two more below it: 1 +
        // 3 * 3 = 10 objects.
        Service<ContentLibrary>().AddFile("templates/bench.json", R"([
            {"name": "Walker", "components": [{"type": "QZ::Bench::WalkState", "id": "walk"},
                {"type": "QZ::Bench::Walker", "_initializeState": "Immediate", "_inactiveState": "Empty",
                 "_beginningState": "Immediate", "_activeState": "#walk", "_stoppingState": "Immediate"}]},
            {"name": "Part", "components": [{"type": "TagDefiner"}]},
            {"name": "Three", "extends": "@templates/Part",
             "children": [{"extends": "@templates/Part"}, {"extends": "@templates/Part"}]},
            {"name": "Ten", "components": [{"type": "GameObjectPoolMemberBehaviour"}], "children": [
                {"extends": "@templates/Three"}, {"extends": "@templates/Three"}, {"extends": "@templates/Three"}]}])");
    }
    Ref<GameObject> Template(const std::string& name) {
        return Service<ContentLibrary>().Get<GameObject>("@templates/" + name);
    }

    TypeRegistry types;
    // Declared after the registry it is built from, and so destroyed before it.
    World world{types};
};

template <int Count>
void ActorCrowd(benchmark::State& state) {
    Stage stage;
    for (int i = 0; i < Count; ++i) {
        const Ref<Actor> actor =
            Instantiate(stage.Template("Walker"))->template GetComponent<Actor>();
        actor->InitializeIfNot();
        actor->Begin();
    }
    RunWithoutAllocating(state, [&] { stage.world.Tick(1.0f / 60); });
}

struct PlainCondition {
    virtual ~PlainCondition() = default;
    // Without `noipa` the compiler could work out the answer and drop the very call that is to be
    // timed.
    [[gnu::noipa]] virtual bool Holds() const { return holds; }
    bool holds = false;
};

struct PlainListener {
    virtual ~PlainListener() = default;
    [[gnu::noipa]] virtual void Note(float value) { noted = value; }
    float noted = 0;
};

struct PlainState {
    virtual ~PlainState() = default;
    [[gnu::noipa]] virtual void Update() {
        // The same feedback as in `WalkState`: with 0 noted, `next` is 1, the stored 0 differs
        // from it, and the listener notes 1 for the following update.
        const float next = listener->noted + 1;
        if (std::exchange(*value, next) != next) listener->Note(next);
    }
    std::unique_ptr<float> value = std::make_unique<float>();
    std::unique_ptr<PlainListener> listener = std::make_unique<PlainListener>();
};

struct PlainActor {
    PlainActor() {
        // As many as a `Walker` has transitions to test; keep the two equal, or the pair stops
        // comparing like with like.
        for (int i = 0; i < 3; ++i) conditions.push_back(std::make_unique<PlainCondition>());
    }
    virtual ~PlainActor() = default;
    [[gnu::noipa]] virtual void Update() {
        for (const auto& condition : conditions) {
            if (condition->Holds()) return;
        }
        state->Update();
    }
    std::vector<std::unique_ptr<PlainCondition>> conditions;
    std::unique_ptr<PlainState> state = std::make_unique<PlainState>();
};

template <int Count>
void PlainCrowd(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainActor>> actors;
    for (int i = 0; i < Count; ++i) actors.push_back(std::make_unique<PlainActor>());
    for (auto _ : state) {
        for (const auto& actor : actors) actor->Update();
    }
}

/// Retrieves and returns one copy while `InUse` others are out.
template <int InUse>
void PoolCycle(benchmark::State& state) {
    Stage stage;
    const Ref<GameObject> ten = stage.Template("Ten");
    const Ref<IGameObjectPoolKeeper> keeper = PointerModelGameObjectPool::MainInstance();
    // These are not returned, so the cycle below runs beside them.
    for (int i = 0; i < InUse; ++i) keeper->Retrieve(ten);
    // Looked up once, outside the timed loop. The loop therefore counts on `Retrieve` handing out
    // again the copy that was just returned.
    const auto member = keeper->Retrieve(ten)->template GetComponent<IGameObjectPoolMember>();
    stage.world.Tick(0.1f);
    RunWithoutAllocating(state, [&] {
        member->ReturnPool();
        keeper->Retrieve(ten);
    });
}

void InstantiateCycle(benchmark::State& state) {
    Stage stage;
    const Ref<GameObject> ten = stage.Template("Ten");
    for (auto _ : state) {
        Destroy(Instantiate(ten));
        // Inside the timed loop, so that what the world does after a `Destroy` is part of the
        // cost.
        stage.world.Tick(0);
    }
}

BENCHMARK_PAIR("crowd_1000", ActorCrowd<1000>, PlainCrowd<1000>);
BENCHMARK_PAIR("crowd_10000", ActorCrowd<10000>, PlainCrowd<10000>);
BENCHMARK_PAIR("pool_cycle", PoolCycle<0>, InstantiateCycle);
// Both sides are the pool, with 10000 and with 10 copies out, so this pair shows how the cost
// depends on the crowd.
BENCHMARK_PAIR("pool_crowded", PoolCycle<10000>, PoolCycle<10>);

}  // namespace

}  // namespace QZ::Bench
