#include "engine/graph/Flow.h"

#include "engine/graph/FlowNode.h"

namespace QZ::Vorlund::Engine {

namespace {

struct EndlessFlowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

bool Flow::Run(const FlowNode& node, const std::function<void(Flow)>& work) {
    const Flow flow;
    Position& position = *flow._position;
    const FlowNode* const caller = position.node;
    try {
        flow.Visit(node, [&] { work(flow); });
        return true;
    } catch (const std::exception& error) {
        // A loop may run through signals, so it takes every flow that led to it along.
        if (position.depth > 0 && dynamic_cast<const EndlessFlowError*>(&error)) throw;
        Log::Failure(error, std::exchange(position.node, caller));
        return false;
    }
}

void Flow::ThrowEndless() {
    throw EndlessFlowError("The flow loops without end, and was cut off");
}

}  // namespace QZ::Vorlund::Engine
