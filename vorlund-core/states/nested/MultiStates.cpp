#include "vorlund-core/states/nested/MultiStates.h"

#include "vorlund-core/states/nested/Companions.h"

namespace QZ::Vorlund::Core {

void MultiStateComponent::Describe(TypeBuilder<MultiStateComponent> type) {
    type.Base<MonoStateComponent>()
        .Field("_finishIfAnyFinish", &MultiStateComponent::_finishIfAnyFinish)
        .Field("_getExtraStatesTransform", &MultiStateComponent::_getExtraStatesTransform)
        .Field("_configuredStates", &MultiStateComponent::_configuredStates)
        .Field("_getExtraParallelStatesTransform",
               &MultiStateComponent::_getExtraParallelStatesTransform)
        .Field("_parallelStates", &MultiStateComponent::_parallelStates)
        .Field("_getExtraAfterParallelStatesTransform",
               &MultiStateComponent::_getExtraAfterParallelStatesTransform)
        .Field("_afterParallelStates", &MultiStateComponent::_afterParallelStates);
}

void MultiStateComponent::Initialize(const Ref<IScriptableObjectPool>& scriptableObjectPool) {
    // Marked first, where one might expect it once the members are initialized: two containers that
    // hold each other would otherwise initialize each other without end.
    if (std::exchange(_isInitialized, true)) return;
    _scriptableObjectPool = scriptableObjectPool;
    for (const StateField& field : _configuredStates) _states.push_back(field.State());
    // Every state on that object but this one, where one might expect every one: the set would
    // otherwise enter itself inside its own entry.
    const auto gather = [&]<class T>(const Ref<Transform>& holder, std::vector<Ref<T>>& states) {
        for (const Ref<T>& state : holder ? holder->GetComponents<T>() : std::vector<Ref<T>>()) {
            if (state != this) states.push_back(state);
        }
    };
    gather(_getExtraStatesTransform, _states);
    gather(_getExtraParallelStatesTransform, _parallelStates);
    gather(_getExtraAfterParallelStatesTransform, _afterParallelStates);
    for (const StateRef& state : _states) InitializeSubState(scriptableObjectPool, state);
}

void MultiStateComponent::OnEnter() {
    _finishCount = 0;
    Companions::Enter(_parallelStates, *this, _parallelEntered);
    // Each instance is listed before it is entered, where one might expect it listed once it is
    // entered and heard: an entry that has the set exited then has it exited and given back too.
    for (const StateRef& state : _states) {
        if (!IsRunning()) return;
        const StateRef instance =
            _instanceStates.emplace_back(TakeInstance(_scriptableObjectPool, state));
        Companions::EnterOne(instance, *this);
        if (!IsRunning()) return;
        instance->onStateFinish().Add(this, &MultiStateComponent::OnStateFinish);
        _finishCount += instance->IsFinished();
    }
    Companions::Enter(_afterParallelStates, *this, _afterParallelEntered);
    if (IsRunning()) FinishIfDone();
}

// Each member is let go as soon as it has exited, so that one which finishes later, as another
// exits, is no longer counted.
void MultiStateComponent::OnExit() {
    Companions::Release(_instanceStates, [this](const StateRef& instance) {
        instance->onStateFinish().Remove(this, &MultiStateComponent::OnStateFinish);
    });
    Companions::Exit(_parallelStates, _parallelEntered);
    Companions::Exit(_afterParallelStates, _afterParallelEntered);
}

void MultiStateComponent::OnStateFinish() {
    ++_finishCount;
    FinishIfDone();
}

void MultiStateComponent::FinishIfDone() {
    if (_finishCount == _states.size() || (_finishIfAnyFinish && _finishCount > 0)) Finish();
}

void MultiActorState::Describe(TypeBuilder<MultiActorState> type) {
    type.Base<ActorState>()
        .Attribute(CreatableAsset{"States/MultiActorState", "MultiActorState"})
        .Inject(&MultiActorState::SOPool)
        .Field("_actorStates", &MultiActorState::_actorStates)
        .Field("_finishIfAnyFinish", &MultiActorState::_finishIfAnyFinish);
}

void MultiActorState::OnEnter() {
    _finishCount = 0;
    // Listed before it is entered, as in the set of components, so that a copy whose entry has
    // this state exited is exited and given back with the others.
    for (const Ref<ActorState>& asset : _actorStates) {
        if (!IsRunning()) return;
        const StateRef copy = _instanceStates.emplace_back(TakeInstance(SOPool, asset));
        Companions::EnterOne(copy, *this);
        if (!IsRunning()) return;
        copy->onStateFinish().Add(this, &MultiActorState::OnStateFinish);
    }
}

void MultiActorState::OnExit() {
    Companions::Release(_instanceStates, [this](const StateRef& copy) {
        copy->onStateFinish().Remove(this, &MultiActorState::OnStateFinish);
    });
}

void MultiActorState::OnStateFinish() {
    if (_finishIfAnyFinish || ++_finishCount == _instanceStates.size()) Finish();
}

}  // namespace QZ::Vorlund::Core
