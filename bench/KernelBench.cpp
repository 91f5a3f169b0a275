/*
 * Compares the kernel's events and object copies with plain C++: a vector of `std::function`s for
 * the events, and `new` and `delete` of small structs for the copies. `Audience` connects the same
 * eight counters both ways, so raising either one causes the same eight calls.
 */
#include <functional>

#include "bench/Pair.h"

namespace QZ::Bench {

namespace {

struct Counter : Tracked {
    // Kept out of line, so that both ways of raising end in a real call.
    [[gnu::noipa]] void Count(int amount) { total += amount; }

    long total = 0;
};

/// Eight listeners, both ways.
struct Audience {
    Audience() {
        for (Counter& counter : counters) {
            event.Add(&counter, &Counter::Count);
            // Captures the counter by reference; it lives in the array beside the vector, so the
            // functions must not outlive their `Audience`.
            functions.emplace_back([&counter](int amount) { counter.Count(amount); });
        }
    }

    Counter counters[8];
    Event<int> event;
    std::vector<std::function<void(int)>> functions;
};

void RaiseEvent(benchmark::State& state) {
    Audience audience;
    for (auto _ : state) audience.event.Raise(1);
}

void RaiseFunctions(benchmark::State& state) {
    Audience audience;
    for (auto _ : state) {
        for (const auto& function : audience.functions) function(1);
    }
}

void SubscribeEvent(benchmark::State& state) {
    Audience audience;
    Counter extra;
    for (auto _ : state) {
        // Adds a ninth listener and takes it away again, so each round starts from eight.
        audience.event.Add(&extra, &Counter::Count);
        benchmark::ClobberMemory();
        audience.event.Remove(&extra, &Counter::Count);
    }
}

void SubscribeFunctions(benchmark::State& state) {
    Audience audience;
    Counter extra;
    for (auto _ : state) {
        audience.functions.emplace_back([&extra](int amount) { extra.Count(amount); });
        benchmark::DoNotOptimize(audience.functions.data());
        benchmark::ClobberMemory();
        // Erasing the last element keeps the capacity, so after the first round there is room for
        // the ninth function without moving the others.
        audience.functions.erase(audience.functions.end() - 1);
    }
}

struct Payload : Component {
    static void Describe(TypeBuilder<Payload> type) {
        type.Base<Component>()
            .Field("speed", &Payload::speed)
            .Field("count", &Payload::count)
            .Field("target", &Payload::target);
    }

    float speed = 1;
    int count = 2;
    Ref<Transform> target;
};

void InstantiateTemplate(benchmark::State& state) {
    const TypeRegistry types;
    World world(types);
    const Ref<GameObject> original = CreateGameObject("Root");
    for (int i = 0; i < 10; ++i) {
        // The first round uses the root itself, the other nine make children of it: ten objects,
        // each with a `Payload` that points at the root's transform.
        const auto object = i ? CreateGameObject("Part", original->GetTransform()) : original;
        object->AddComponent<Payload>()->target = original->GetTransform();
    }
    for (auto _ : state) {
        Destroy(Instantiate(original));
        world.Tick(0);
    }
}

void CopyStructs(benchmark::State& state) {
    struct Plain {
        float speed;
        int count;
        void* target;
    };
    const Plain original{};
    Plain* copies[30];
    for (auto _ : state) {
        // Handing each pointer to `DoNotOptimize` keeps the compiler from leaving out the
        // allocation. All copies exist together before the first is deleted.
        for (Plain*& copy : copies) benchmark::DoNotOptimize(copy = new Plain(original));
        for (Plain* copy : copies) delete copy;
    }
}

BENCHMARK_PAIR("raise_8", RaiseEvent, RaiseFunctions);
BENCHMARK_PAIR("subscribe", SubscribeEvent, SubscribeFunctions);
BENCHMARK_PAIR("instantiate", InstantiateTemplate, CopyStructs);

}  // namespace

}  // namespace QZ::Bench
