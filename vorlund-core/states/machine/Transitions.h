#pragma once

#include "vorlund-core/foundation/CreatableAsset.h"
#include "vorlund-core/states/IActorState.h"

namespace QZ::Vorlund::Core {

class IActorStateTransition {
public:
    virtual ~IActorStateTransition() = default;

    /// The machine takes this transition; the states are the running instances.
    virtual void OnTransition(const Ref<IMainBehaviour>& actor, const StateRef& fromState,
                              const StateRef& toState) = 0;
    virtual StateRef ToState() const = 0;
    virtual bool SupersedeDirectEvaluation() const = 0;
    virtual Ref<IActorStateTransition> RealReference() = 0;
    virtual bool IsPooled() const = 0;
    virtual void CheckoutStartEvaluate(const Ref<IMainBehaviour>& actor,
                                       const StateRef& fromStateInstance, const StateRef& toState,
                                       bool disallowReenter, bool supersedeDirectEvaluation) = 0;
    virtual void CheckoutStopEvaluate() = 0;
};

/// A transition that is a plain object.
class SimplexTransition : public Tracked, public IActorStateTransition {
public:
    Ref<IActorStateTransition> RealReference() override { return this; }
    bool IsPooled() const override { return false; }
};

/// A transition defined in code. Without a from state, it applies in every state.
class CallbackTransitionInfo : public SimplexTransition {
public:
    using Action = Listener<Ref<IMainBehaviour>, StateRef, StateRef>;

    CallbackTransitionInfo(StateRef from, StateRef to, Delegate<bool()> condition,
                           Action action = {})
        : Callback(std::move(condition)),
          TransitionCallback(std::move(action)),
          fromState(std::move(from)),
          toState(std::move(to)) {}
    bool operator==(const CallbackTransitionInfo& other) const;

    void OnTransition(const Ref<IMainBehaviour>& actor, const StateRef& from,
                      const StateRef& to) override;
    StateRef FromState() const { return fromState; }
    StateRef ToState() const override { return toState; }
    bool SupersedeDirectEvaluation() const override { return supersedeDirectEvaluation; }
    void CheckoutStartEvaluate(const Ref<IMainBehaviour>&, const StateRef&, const StateRef&, bool,
                               bool) override {}
    void CheckoutStopEvaluate() override {}

    Delegate<bool()> Callback;
    Action TransitionCallback;
    StateRef fromState, toState;
    bool WaitForFinish = false;
    bool disallowReenter = true;
    bool supersedeDirectEvaluation = false;
};

/// A condition that is an asset. A machine evaluates a copy of it from the data-asset pool.
class ActorStateTransition : public PoolableScriptableObject, public IActorStateTransition {
public:
    static void Describe(TypeBuilder<ActorStateTransition> type);

    bool Evaluate(const Ref<IMainBehaviour>& actor) { return OnEvaluate(actor) != _not; }
    Ref<ActorStateTransition> Asset() const { return Original().As<ActorStateTransition>(); }
    bool IsRunning() const { return _isRunning; }
    StateRef FromStateInstance() const { return _fromStateInstance; }
    bool DisallowReenter() const { return _disallowReenter; }

    bool UseInjection() const override { return true; }
    void OnTransition(const Ref<IMainBehaviour>&, const StateRef&, const StateRef&) override {}
    StateRef ToState() const final { return _toState; }
    bool SupersedeDirectEvaluation() const final { return _supersedeDirectEvaluation; }
    Ref<IActorStateTransition> RealReference() final { return Asset(); }
    bool IsPooled() const final { return true; }
    void CheckoutStartEvaluate(const Ref<IMainBehaviour>& actor, const StateRef& fromStateInstance,
                               const StateRef& toState, bool disallowReenter,
                               bool supersedeDirectEvaluation) final;
    void CheckoutStopEvaluate() final;

protected:
    virtual void OnStart() {}
    virtual void OnStop() {}
    virtual bool OnEvaluate(const Ref<IMainBehaviour>& actor) = 0;

    Ref<IMainBehaviour> _actor;

private:
    bool _not = false;
    bool _isRunning = false;
    bool _disallowReenter = false;
    bool _supersedeDirectEvaluation = false;
    StateRef _fromStateInstance, _toState;
};

/// Always holds.
class EmptyActorStateTransition : public ActorStateTransition {
public:
    static void Describe(TypeBuilder<EmptyActorStateTransition> type);

private:
    bool OnEvaluate(const Ref<IMainBehaviour>&) override { return true; }
};

/// Holds once after it has been primed.
class TriggerActorStateTransition : public ActorStateTransition {
public:
    static void Describe(TypeBuilder<TriggerActorStateTransition> type);

    void PrimeTrigger() { _isPrimed = true; }
    void CancelTrigger() { _isPrimed = false; }

private:
    bool OnEvaluate(const Ref<IMainBehaviour>&) override { return std::exchange(_isPrimed, false); }
    /// One might expect a copy to come back from the pool as it went. Its next user may be another
    /// actor, though, for which a priming left over would fire at once.
    void OnCheckoutReturn() override { CancelTrigger(); }

    bool _isPrimed = false;
};

}  // namespace QZ::Vorlund::Core
