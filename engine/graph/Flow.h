#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

class FlowNode;

/// What travels along flow connections. Each flow begins in `FlowNode::RunFlow`, which answers for
/// its failure.
class Flow {
    /// Where the world's flows are: a flow that another one set off counts on from it.
    struct Position {
        const FlowNode* node = nullptr;
        int depth = 0;
    };

public:
    /// Flows and reads that go through more nodes than this without returning are cut off.
    static constexpr int MaxDepth = 512;

    /// Runs `work` as the business of `node`, which takes the blame if it throws.
    template <class F>
    void Visit(const FlowNode& node, F&& work) const {
        const ScopedValue deeper(_position->depth, _position->depth + 1);
        const FlowNode* const caller = std::exchange(_position->node, &node);
        if (_position->depth > MaxDepth) [[unlikely]]
            ThrowEndless();
        work();
        _position->node = caller;
    }

private:
    friend class FlowNode;
    friend class ValueOutput;

    Flow() : _position(&Service<Position>()) {}
    /// False when `work` failed, which is logged.
    static bool Run(const FlowNode& node, const std::function<void(Flow)>& work);
    [[noreturn]] static void ThrowEndless();

    Position* _position;
};

}  // namespace QZ::Vorlund::Engine
