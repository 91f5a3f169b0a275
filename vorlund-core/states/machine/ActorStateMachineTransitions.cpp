// The ways out of the states, and the choice among them.
#include "vorlund-core/states/machine/ActorStateMachine.h"

namespace QZ::Vorlund::Core {

// An empty `FromState` files the binding under any state. A binding without a `ToState` is logged
// and left out, and the rest still count.
void ActorStateMachine::Initialize(const std::vector<ActorStateBinding>& assetStateBindings,
                                   const Ref<IScriptableObjectPool>& scriptableObjectPool) {
    _scriptableObjectPool = scriptableObjectPool;
    for (const ActorStateBinding& binding : assetStateBindings) {
        if (binding.ToState) {
            ExitsOf(binding.FromState).bindings.push_back(binding);
        } else {
            Log::Error("ToState cannot be null!");
        }
    }
    _isInitialized = true;
}

void ActorStateMachine::AddFinishTransition(const StateRef& fromState, const StateRef& toState) {
    ExitsOf(fromState).bindings.push_back(ActorStateBinding::OnFinish(fromState, toState));
}

void ActorStateMachine::AddCallbackTransition(const CallbackTransitionInfo& transitionInfo) {
    CallbacksOf(transitionInfo.fromState)
        .push_back({transitionInfo.Callback, MakeShared<CallbackTransitionInfo>(transitionInfo)});
    _hasAnyStateCallbacks = !_anyState.callbacks.empty();
}

void ActorStateMachine::RemoveCallbackTransition(const CallbackTransitionInfo& transitionInfo) {
    Callbacks& callbacks = CallbacksOf(transitionInfo.fromState);
    // Compares by value, so an equal info will do in place of the one that was added. Of equal
    // duplicates, only the first goes.
    const auto found = std::ranges::find_if(
        callbacks, [&](const auto& each) { return *each.info == transitionInfo; });
    if (found != callbacks.end()) callbacks.erase(found);
    _hasAnyStateCallbacks = !_anyState.callbacks.empty();
}

void ActorStateMachine::EvaluateTransitions() {
    if (_phase == Phase::Stopped || _phase == Phase::Leaving) return;
    if (_hasAnyStateCallbacks && TakeCallback([this] { return CallbackSpan(_anyState.callbacks); }))
        return;
    // Those of the state that was current when the evaluation began.
    const Exits* const exits = _currentExits;
    // The list is looked up anew at each call. If a condition of state A switches to B, A's
    // callbacks go back to `exits`, and the search goes on there. If a condition of any state has
    // finished the machine, `exits` is null like `_currentExits`, so the emptied
    // `_currentCallbacks` is read.
    if (TakeCallback([this, exits] {
            return CallbackSpan(exits == _currentExits ? _currentCallbacks : exits->callbacks);
        }))
        return;
    if (_hasAssetTransitions) EvaluateAssets();
}

void ActorStateMachine::PrimeTrigger(const Trigger& trigger) {
    if (const Trigger copy = RunningCopyOf(trigger)) copy->PrimeTrigger();
}

void ActorStateMachine::CancelTrigger(const Trigger& trigger) {
    if (const Trigger copy = RunningCopyOf(trigger)) copy->CancelTrigger();
}

void ActorStateMachine::SetImmediateTransition(const Trigger& trigger) {
    // Neither `Evaluate` nor the ban on re-entry is asked here: the switch goes straight to the
    // target that the copy was started with.
    if (const Trigger copy = RunningCopyOf(trigger)) return Switch(copy->ToState(), copy);
    Log::Error("The trigger " + trigger->Name() + " leads nowhere from " + TextOf(_currentState),
               _actor);
}

ActorStateMachine::Exits& ActorStateMachine::ExitsOf(const StateRef& state) {
    if (!state) return _anyState;
    // Each `Exits` is an object of its own, so the address in `_currentExits` holds when the map
    // grows.
    Shared<Exits>& exits = _exits[state];
    if (!exits) exits = MakeShared<Exits>();
    return *exits;
}

ActorStateMachine::Callbacks& ActorStateMachine::CallbacksOf(const StateRef& fromState) {
    Exits& exits = ExitsOf(fromState);
    // While a state is current, the list in its `Exits` is empty and gets overwritten when the
    // callbacks are given back, so an entry added there would be lost.
    return &exits == _currentExits ? _currentCallbacks : exits.callbacks;
}

template <class List>
inline bool ActorStateMachine::TakeCallback(List list) {
    // By position, since a condition may change the list.
    for (std::size_t i = 0; i < list().size(); ++i) {
        const Callback& callback = list()[i];
        // Kept only as an address to compare: the condition may remove the entry, and `callback`
        // may then refer to nothing.
        const CallbackTransitionInfo* asked = callback.info.Get();
        if (callback.condition() && Take(list(), asked)) return true;
    }
    return false;
}

// False sends the search on to the next callback: the condition has removed its own entry, or the
// target is the current state and may not be re-entered. True ends the evaluation, even if the
// condition has finished the machine and no switch follows.
bool ActorStateMachine::Take(CallbackSpan callbacks, const CallbackTransitionInfo* asked) {
    const auto found =
        std::ranges::find(callbacks, asked, [](const Callback& each) { return each.info.Get(); });
    if (found == callbacks.end()) return false;
    // Held, since its action may remove it.
    const Shared<CallbackTransitionInfo> info = found->info;
    if (info->disallowReenter && info->toState == _currentAsNamed) return false;
    if (_phase != Phase::Stopped) Switch(info->toState, info);
    return true;
}

void ActorStateMachine::EvaluateAssets() {
    StateRef target;
    Ref<ActorStateTransition> chosen;
    for (std::size_t i = 0; i < _anyStateTransitions.size() && !chosen; ++i) {
        if (const auto copy = _anyStateTransitions[i].Transition; Fires(copy)) chosen = copy;
    }
    const bool supersedes = chosen && chosen->SupersedeDirectEvaluation();
    for (std::size_t i = 0; i < _currentStateTransitions.size() && !supersedes; ++i) {
        const TransitionInfo entry = _currentStateTransitions[i];
        // A finish entry holds back those after it until the state is finished. Take a finish to
        // B, then a transition to C. Unfinished, C is not asked, and a choice from any state
        // stands. Finished, B replaces that choice, but the loop goes on, and C wins if it fires.
        if (entry.TransitionOnFinish) {
            if (!_currentState->IsFinished()) break;
            target = entry.NextStateOnFinish;
            chosen = {};
        } else if (Fires(entry.Transition)) {
            chosen = entry.Transition;
            break;
        }
    }
    if (chosen || target) Switch(chosen ? chosen->ToState() : target, chosen);
}

bool ActorStateMachine::Fires(const Ref<ActorStateTransition>& copy) const {
    return copy && copy->Evaluate(_actor) &&
           !(copy->DisallowReenter() && copy->ToState() == _currentAsNamed);
}

ActorStateMachine::Trigger ActorStateMachine::RunningCopyOf(const Trigger& trigger) const {
    // The current state's copy is found first, so it is the one used when the same trigger also
    // leads out of any state.
    for (const auto* entries : {&_currentStateTransitions, &_anyStateTransitions}) {
        for (const TransitionInfo& entry : *entries) {
            if (entry.Transition && entry.Transition->Original() == trigger)
                return entry.Transition.As<TriggerActorStateTransition>();
        }
    }
    return {};
}

void ActorStateMachine::StartEvaluating(const Exits& exits, const StateRef& from,
                                        std::vector<TransitionInfo>& entries) {
    const auto add = [&](TransitionInfo entry) {
        entries.push_back(std::move(entry));
        _hasAssetTransitions = true;
    };
    for (const ActorStateBinding& binding : exits.bindings) {
        // With `from` empty there is no one state to ask whether it is finished, so a finish
        // binding without an asset adds no entry for any state.
        if (from && binding.Transition.TransitionOnFinish) {
            add({{}, true, binding.Transition.NextStateOnFinish});
        } else if (from || binding.Transition.Transition) {
            Guarded(_actor.Target(), [&] {
                const auto copy = _scriptableObjectPool->Retrieve(binding.Transition.Transition)
                                      .As<ActorStateTransition>();
                // Listed before it is started: if the start fails, `StopEvaluating` still finds
                // the copy and can return it.
                add({copy});
                copy->CheckoutStartEvaluate(_actor, from, binding.ToState, binding.DisallowReenter,
                                            binding.SupersedeDirectEvaluation);
            });
        }
    }
}

void ActorStateMachine::StopEvaluating(std::vector<TransitionInfo>& entries) {
    for (const TransitionInfo& entry : entries) {
        const Ref<ActorStateTransition>& copy = entry.Transition;
        if (!copy) continue;
        // Guarded one by one, so that a copy that fails to stop is still returned and the rest
        // follow.
        Guarded(copy.Target(), [&] { copy->CheckoutStopEvaluate(); });
        if (copy->OwnerPool()) copy->OwnerPool()->Return(copy);
    }
    entries.clear();
    _hasAssetTransitions = !_anyStateTransitions.empty() || !_currentStateTransitions.empty();
}

}  // namespace QZ::Vorlund::Core
