/*
 * Compares looking up blackboard variables with a hash map, and writing an observed variable with
 * a bare float and a `std::function`. `Boards` puts the same variables behind both kinds of
 * lookup, so the two read benchmarks differ only in how they find them.
 */
#include <functional>
#include <unordered_map>

#include "bench/Pair.h"
#include "vorlund-core/CoreTypes.h"
#include "vorlund-core/blackboards/VariableBlackboard.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Bench {

namespace {

constexpr std::size_t KeyCount = 52;

/// The same variables in a blackboard and in a plain map.
struct Boards {
    Boards() {
        RegisterCoreTypes(types);
        blackboard = CreateGameObject("Board")->AddComponent<VariableBlackboard>();
        for (std::size_t i = 0; i < KeyCount; ++i) {
            const auto& key = keys.emplace_back(CreateAsset<floatCVK>(fmt::format("Key{}", i)));
            blackboard->CreateAdd(key);
            addresses.push_back(key.Get());
            // The map borrows raw pointers to the blackboard's own variables, so it is of use only
            // while `blackboard` keeps them.
            map[key.Get()] = key->Get(blackboard).Get();
        }
    }

    // Not inlined, so that each lookup stays a real call. The key must be in the map, as the
    // result is not checked against `end()`.
    [[gnu::noipa]] IVariable<float>* Find(const void* key) { return map.find(key)->second; }

    TypeRegistry types;
    World world{types};
    Ref<IVariableBlackboard> blackboard;
    std::vector<Ref<floatCVK>> keys;
    std::vector<const void*> addresses;
    std::unordered_map<const void*, IVariable<float>*> map;
};

void GetFromBlackboard(benchmark::State& state) {
    Boards boards;
    for (auto _ : state) {
        for (const auto& key : boards.keys)
            benchmark::DoNotOptimize(key->Get(boards.blackboard).Get());
    }
}

void GetFromMap(benchmark::State& state) {
    Boards boards;
    for (auto _ : state) {
        for (const void* key : boards.addresses) benchmark::DoNotOptimize(boards.Find(key));
    }
}

struct Gauge : Tracked {
    [[gnu::noipa]] void Show(float value) { shown = value; }

    float shown = 0;
};

struct PlainVariable {
    [[gnu::noipa]] void Set(float newValue) {
        // Like a variable that reports changes, this stores first and calls the listener only if
        // the value differs.
        if (std::exchange(value, newValue) != newValue) listener(newValue);
    }

    float value = 0;
    std::function<void(float)> listener;
};

void WriteVariable(benchmark::State& state) {
    Gauge gauge;
    Var<float> variable = MakeShared<FloatVariable>();
    variable->onVariableValueChanged().Add(&gauge, &Gauge::Show);
    // Lets the address escape, so the compiler cannot assume that it knows what the variable
    // holds.
    benchmark::DoNotOptimize(&variable);
    float value = 1;
    // The sign flips each time: -1, 1, -1. Equal values in a row would skip the listener and time
    // less work.
    for (auto _ : state) variable->SetValue(value = -value);
}

void WritePlainVariable(benchmark::State& state) {
    Gauge gauge;
    PlainVariable variable{0, [&gauge](float value) { gauge.Show(value); }};
    float value = 1;
    for (auto _ : state) variable.Set(value = -value);
}

BENCHMARK_PAIR("blackboard_get", GetFromBlackboard, GetFromMap);
BENCHMARK_PAIR("variable_write", WriteVariable, WritePlainVariable);

}  // namespace

}  // namespace QZ::Bench
