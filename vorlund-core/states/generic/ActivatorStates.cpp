#include "vorlund-core/states/generic/ActivatorStates.h"

namespace QZ::Vorlund::Core {

namespace {

/// Also what has finished, or was never initialized, which then refuses to stop. One might expect
/// a destroyed one to be asked as well; it cannot be reached, and is passed over in silence.
void StopIfThere(const auto& runnable) {
    if (runnable) runnable->Stop();
}

}  // namespace

void ActorActivatorState::Describe(TypeBuilder<ActorActivatorState> type) {
    type.Base<MonoStateComponent>().Field("_actorCVK", &ActorActivatorState::_actorCVK);
}

void ActorActivatorState::OnEnter() {
    _activated = Bind(_actorCVK);
    _activated->Value()->Begin();
}

void ActorActivatorState::OnExit() {
    StopIfThere(_activated->Value());
}

void ActorGroupActivationState::Describe(TypeBuilder<ActorGroupActivationState> type) {
    type.Base<MonoStateComponent>().Field("_actorGroupCVK",
                                          &ActorGroupActivationState::_actorGroupCVK);
}

void ActorGroupActivationState::OnEnter() {
    _actorGroup = Bind(_actorGroupCVK);
    for (const Ref<IActor>& actor : _actorGroup->Value()->Actors()) {
        actor->InitializeIfNot();
        actor->Begin();
    }
}

void ActorGroupActivationState::OnExit() {
    for (const Ref<IActor>& actor : _actorGroup->Value()->Actors()) StopIfThere(actor);
}

void ActorPartActivatorState::Describe(TypeBuilder<ActorPartActivatorState> type) {
    type.Base<MonoStateComponent>().Field("_actorParts", &ActorPartActivatorState::_actorParts);
}

void ActorPartActivatorState::OnEnter() {
    for (const auto& part : BindParts()) part->Value()->Begin();
}

void ActorPartActivatorState::OnExit() {
    for (const auto& part : BindParts()) StopIfThere(part->Value());
}

std::vector<Var<Ref<IActorPart>>> ActorPartActivatorState::BindParts() const {
    std::vector<Var<Ref<IActorPart>>> parts;
    for (const Ref<IActorPartCVK>& key : _actorParts) parts.push_back(Bind(key));
    return parts;
}

}  // namespace QZ::Vorlund::Core
