/*
 * Implements states that act once, on entry: `OnEnter` binds a key, uses the value behind it and
 * calls `Finish`. The finish comes last and is reached whether or not there was anything to act
 * on.
 */
#include "vorlund-core/states/generic/InstantStates.h"

namespace QZ::Vorlund::Core {

void VariableReplacerState::Describe(TypeBuilder<VariableReplacerState> type) {
    type.Base<MonoStateComponent>()
        .Field("_replacedKeys", &VariableReplacerState::_replacedKeys)
        .Field("_otherActorCVK", &VariableReplacerState::_otherActorCVK);
}

void VariableReplacerState::OnEnter() {
    if (const Ref<Actor> other = Bind(_otherActorCVK)->Value()) {
        // The other actor's blackboard is the source and this actor's own is the target, so the
        // order of the arguments decides who shares whose variables.
        for (const auto& key : _replacedKeys)
            key->ReplaceOrAdd(other->GetVariableBlackboard(), GetVariableBlackboard());
    } else {
        Log::Error("OtherActor is null " + ToString(), this);
    }
    Finish();
}

void ReturnToPoolState::Describe(TypeBuilder<ReturnToPoolState> type) {
    type.Base<ActorState>().Field("_poolMemberCVK", &ReturnToPoolState::_poolMemberCVK);
}

void ReturnToPoolState::OnEnter() {
    const auto poolMember = Bind(_poolMemberCVK);
    // An actor that is being destroyed is not given back to its pool, yet the state still
    // finishes.
    if (!GetActor()->IsBeingDestroyed()) poolMember->Value()->ReturnPool();
    Finish();
}

void StoppingPlayerState::Describe(TypeBuilder<StoppingPlayerState> type) {
    type.Base<ActorState>().Attribute(
        CreatableAsset{"States/Player/StoppingPlayerState", "StoppingPlayerState"});
}

}  // namespace QZ::Vorlund::Core
