/*
 * Carries what a transition needs from the start of its evaluation to the switch. A callback
 * transition is plain data that hands the switch on to a function, if it has one. An asset
 * transition is filled by `CheckoutStartEvaluate` and let go by `CheckoutStopEvaluate`, each of
 * which ends in a hook for derived classes.
 */
#include "vorlund-core/states/machine/Transitions.h"

namespace QZ::Vorlund::Core {

// A removal finds its entry by this, so it must repeat the flags too: infos that differ only in
// `disallowReenter` are not equal.
bool CallbackTransitionInfo::operator==(const CallbackTransitionInfo& other) const {
    return Callback == other.Callback && TransitionCallback == other.TransitionCallback &&
           fromState == other.fromState && toState == other.toState &&
           WaitForFinish == other.WaitForFinish && disallowReenter == other.disallowReenter &&
           supersedeDirectEvaluation == other.supersedeDirectEvaluation;
}

void CallbackTransitionInfo::OnTransition(const Ref<IMainBehaviour>& actor, const StateRef& from,
                                          const StateRef& to) {
    if (TransitionCallback) TransitionCallback(actor, from, to);
}

void ActorStateTransition::Describe(TypeBuilder<ActorStateTransition> type) {
    type.Base<PoolableScriptableObject>().Field("_not", &ActorStateTransition::_not);
}

void ActorStateTransition::CheckoutStartEvaluate(const Ref<IMainBehaviour>& actor,
                                                 const StateRef& fromStateInstance,
                                                 const StateRef& toState, bool disallowReenter,
                                                 bool supersedeDirectEvaluation) {
    _actor = actor;
    _fromStateInstance = fromStateInstance;
    _toState = toState;
    _isRunning = true;
    _disallowReenter = disallowReenter;
    _supersedeDirectEvaluation = supersedeDirectEvaluation;
    // Comes last, so that the hook finds the actor, both states and the flags in place.
    OnStart();
}

void ActorStateTransition::CheckoutStopEvaluate() {
    // Cleared before `OnStop`, which can therefore no longer reach the actor through this field.
    // The two states stay set until the next start.
    _actor = {};
    _isRunning = false;
    OnStop();
}

void EmptyActorStateTransition::Describe(TypeBuilder<EmptyActorStateTransition> type) {
    type.Base<ActorStateTransition>().Attribute(
        CreatableAsset{"Transition/Empty", "EmptyTransition"});
}

void TriggerActorStateTransition::Describe(TypeBuilder<TriggerActorStateTransition> type) {
    type.Base<ActorStateTransition>().Attribute(
        CreatableAsset{"State/TriggerTransition", "TriggerActorStateTransition"});
}

}  // namespace QZ::Vorlund::Core
