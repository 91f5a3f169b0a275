#pragma once

#include "engine/graph/FlowNode.h"
#include "vorlund-weave/Namespace.h"

namespace QZ::Vorlund::Weave {

/// Goes on at every case that equals its value of `T`, in order, or else at "Default".
class SwitchObject : public FlowControlNode {
public:
    static void Describe(TypeBuilder<SwitchObject> type);

    int caseCount = 0;

private:
    struct Case {
        ValueInput* value;
        FlowOutput* out;
    };

    void RegisterPorts() override;
    void In(Flow flow);

    ValueInput* _value = nullptr;
    std::vector<Case> comparisonOutputs;
    FlowOutput* _default = nullptr;
};

}  // namespace QZ::Vorlund::Weave
