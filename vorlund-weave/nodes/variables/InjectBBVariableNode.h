#pragma once

#include "vorlund-weave/nodes/NodeBases.h"

namespace QZ::Vorlund::Weave {

/// Puts the container's service for `T` into a graph variable, each time the graph starts.
class InjectBBVariableNode : public FlowNode {
public:
    static void Describe(TypeBuilder<InjectBBVariableNode> type);
    std::string Title() const override;

    Parameter<Ref<DiContainer>> Container;
    Parameter<> Injected;

private:
    void CheckContent(ValueReader& reader) const override;
    void OnGraphStarted() override;
};

}  // namespace QZ::Vorlund::Weave
