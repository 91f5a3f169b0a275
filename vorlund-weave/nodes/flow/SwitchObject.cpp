#include "vorlund-weave/nodes/flow/SwitchObject.h"

namespace QZ::Vorlund::Weave {

namespace {

constexpr int MaxCaseCount = 1000;

/// For a float, or a record of nothing but floats.
bool SameFloats(Type type, const void* a, const void* b) {
    if (type == TypeOf<float>()) {
        const float x = *static_cast<const float*>(a), y = *static_cast<const float*>(b);
        return x == y || (std::isnan(x) && std::isnan(y));
    }
    return std::ranges::all_of(type.Fields(), [&](const FieldInfo& field) {
        return SameFloats(field.type, field.In(a), field.In(b));
    });
}

bool Matches(const Any& value, const Any& candidate) {
    const Type type = value.GetType();
    const bool nanMatchesNan = type == TypeOf<float>() || type == TypeOf<Quaternion>() ||
                               type == TypeOf<Color>() || type == TypeOf<Rect>();
    return nanMatchesNan ? SameFloats(type, value.Data(), candidate.Data()) : value == candidate;
}

}  // namespace

void SwitchObject::Describe(TypeBuilder<SwitchObject> type) {
    type.Base<FlowControlNode>()
        .Attribute(NodeMenu{
            .category = "Flow Controllers/Switchers",
            .name = "Switch Object",
            .description = "Branch the Flow based on an object value. The Default output is called "
                           "if there is no other matching output same as the input value"})
        .Attribute(GenericDefinition{})
        .Attribute(ContextDefinedInputs{})
        .Attribute(HasRefreshButton{})
        .Field("caseCount", &SwitchObject::caseCount);
}

void SwitchObject::RegisterPorts() {
    // One might expect any count that is not negative to be built. A mistyped one in the millions
    // would build ports until memory runs out, so a count past a thousand is refused as well.
    if (caseCount < 0 || caseCount > MaxCaseCount) {
        throw std::invalid_argument(fmt::format("caseCount must be from 0 to {}", MaxCaseCount));
    }
    _value = AddValueInput("Value", TypeArgument());
    for (int i = 0; i < caseCount; ++i) {
        comparisonOutputs.push_back({AddValueInput(fmt::format("Case {}", i), TypeArgument()),
                                     AddFlowOutput(std::to_string(i))});
    }
    _default = AddFlowOutput("Default");
    AddFlowInput("In", &SwitchObject::In);
}

void SwitchObject::In(Flow flow) {
    const Any value = _value->Value();
    if (value.IsNull()) return _default->Fire(flow);
    bool matched = false;
    for (const Case& each : comparisonOutputs) {
        if (!Matches(value, each.value->Value())) continue;
        matched = true;
        each.out->Fire(flow);
    }
    if (!matched) _default->Fire(flow);
}

}  // namespace QZ::Vorlund::Weave
