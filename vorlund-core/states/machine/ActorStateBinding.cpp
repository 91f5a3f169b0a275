/*
 * Tells the serializer how bindings and machine data are laid out in content. A binding is read
 * through `ReadBinding`, which reads the described fields and then fills in a transition if the
 * content gave none.
 */
#include "vorlund-core/states/machine/ActorStateBinding.h"

namespace QZ::Vorlund::Core {

namespace {

void ReadBinding(const Json& json, ActorStateBinding& binding, ValueReader& reader) {
    reader.ReadFields(json, binding);
    // Has to follow `ReadFields`, as it copies the `ToState` read there. A binding from A to B
    // without the key gets no asset, `TransitionOnFinish` true and B as `NextStateOnFinish`.
    if (!json.Find("Transition")) binding.Transition = {{}, true, binding.ToState};
}

}  // namespace

void TransitionInfo::Describe(TypeBuilder<TransitionInfo> type) {
    type.Field("Transition", &TransitionInfo::Transition)
        .Field("TransitionOnFinish", &TransitionInfo::TransitionOnFinish)
        .Field("NextStateOnFinish", &TransitionInfo::NextStateOnFinish)
        .Shorthand("Transition");
}

void ActorStateBinding::Describe(TypeBuilder<ActorStateBinding> type) {
    type.ReadWith(&ReadBinding)
        .Field("FromState", &ActorStateBinding::FromState)
        .Field("ToState", &ActorStateBinding::ToState)
        .Field("DisallowReenter", &ActorStateBinding::DisallowReenter)
        .Field("SupersedeDirectEvaluation", &ActorStateBinding::SupersedeDirectEvaluation)
        .Field("Transition", &ActorStateBinding::Transition);
}

void ActorStateMachineData::Describe(TypeBuilder<ActorStateMachineData> type) {
    type.Field("Bindings", &ActorStateMachineData::Bindings)
        .Field("InitialState", &ActorStateMachineData::InitialState);
}

}  // namespace QZ::Vorlund::Core
