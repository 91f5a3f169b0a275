/*
 * Compares running a flow through a chain of 100 graph nodes with calling 100 linked
 * `std::function`s that do the same assignment. `ChainText` writes the graph as JSON, which the
 * content library loads like any other asset. The graph side must also not allocate once it is
 * warm.
 */
#include <functional>

#include "bench/Allocations.h"
#include "engine/EngineTypes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/graph/FlowScript.h"
#include "engine/graph/Graph.h"

namespace QZ::Bench {

namespace {

constexpr int ChainLength = 100;

/// Each node reads the float "In" and sets "Out" to it.
std::string ChainText() {
    std::string nodes;
    for (int i = 0; i < ChainLength; ++i) {
        nodes += fmt::format(
            R"({{"id": "{}", "node": "SetVariable", "Variable": "$Out", "Value": "$In")", i);
        // Node "0" ends with a link to "1" and a comma; the last one, "99", has no successor and
        // just closes its brace.
        nodes += i + 1 < ChainLength ? fmt::format(R"(, "Out": "{}"}},)", i + 1) : "}";
    }
    return R"({"type": "FlowScript", "name": "Chain", "variables": {"In": 1.5, "Out": 0.0}, "nodes": [)" +
           nodes + "]}";
}

void FlowThroughNodes(benchmark::State& state) {
    TypeRegistry types;
    RegisterEngineTypes(types);
    World world(types);
    Service<ContentLibrary>().AddFile("graphs/chain.json", ChainText());
    GraphVariables variables;
    const Shared<Graph> graph =
        Service<ContentLibrary>().Get<FlowScript>("@graphs/Chain")->Instantiate(variables, "bench");
    const FlowNode& first = *graph->FindNode("0");
    const auto& input = static_cast<const FlowInput&>(*first.FindPort(PortKind::FlowInput, "In"));
    // Enters the chain at its first node; the links between the nodes carry the flow to the end.
    RunWithoutAllocating(state, [&] { first.RunFlow([&](Flow flow) { input.Receive(flow); }); });
}

void FlowThroughFunctions(benchmark::State& state) {
    float in = 1.5f, out = 0;
    // One more than the chain needs: the extra, empty function gives the last link something to
    // call.
    std::vector<std::function<void()>> chain(ChainLength + 1, [] {});
    for (int i = 0; i < ChainLength; ++i) {
        // Holds the address of the next element, so the vector must not grow after this.
        chain[i] = [&in, &out, next = &chain[i + 1]] {
            out = in;
            (*next)();
        };
    }
    for (auto _ : state) {
        chain.front()();
        benchmark::DoNotOptimize(out);
    }
}

}  // namespace

BENCHMARK_PAIR("flow_chain", FlowThroughNodes, FlowThroughFunctions);

}  // namespace QZ::Bench
