#pragma once

#include "vorlund-core/actors/FrameEvents.h"
#include "vorlund-core/actors/IActor.h"
#include "vorlund-core/states/IActorState.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Vorlund::Core {

/// What the three families of states share. A state binds its variables and subscribes in
/// `OnEnter`; what it subscribes through the helpers here is undone for it, just after `OnExit`.
class StateBase : public virtual IActorState {
public:
    bool IsRunning() const final { return _isRunning; }
    bool IsFinished() const final { return _isFinished; }
    StateRef RealReference() override { return this; }
    void CheckoutEnter(const Ref<IMainBehaviour>& actor) override;
    void CheckoutExit() override;
    Event<StateRef>& onStateFinish() final { return _onStateFinish; }
    /// Does nothing when it has finished already in this entry.
    void Finish();

    // These keep the last entry's answers after the exit. Each is empty where the entered behaviour
    // is no such thing.
    const Ref<IMainBehaviour>& GetMainBehaviour() const { return _actor; }
    const Ref<IActor>& GetActor() const { return _iActor; }
    /// A component or a plain state keeps the blackboard that it found at its entry.
    virtual Ref<IVariableBlackboard> GetVariableBlackboard() const { return _variableBlackboard; }
    Ref<IUpdateBehaviour> UpdateBehaviour() const { return _actor.As<IUpdateBehaviour>(); }
    Ref<IFixedUpdateBehaviour> FixedUpdateBehaviour() const {
        return _actor.As<IFixedUpdateBehaviour>();
    }
    Ref<ILateUpdateBehaviour> LateUpdateBehaviour() const {
        return _actor.As<ILateUpdateBehaviour>();
    }
    bool CanDebug() const { return _actor->CanDebug(); }

protected:
    virtual void OnEnter() {}
    virtual void OnExit() {}
    /// Whether the entry keeps the blackboard that it finds.
    virtual bool KeepsVariableBlackboard() const { return true; }
    /// The entered behaviour's blackboard, as it is now.
    Ref<IVariableBlackboard> BlackboardOfActor() const;

    /// The actor's variable under a required key.
    template <class Key>
    Var<typename Key::Held> Bind(const Ref<Key>& key) const {
        return key->Get(GetVariableBlackboard());
    }
    /// Nothing, in silence, when the key is not set or the actor lacks its variable.
    template <class Key>
    Var<typename Key::Held> BindOptional(const Ref<Key>& key) const {
        Var<typename Key::Held> variable;
        if (key) key->TryGet(GetVariableBlackboard(), variable);
        return variable;
    }

    /// `source` is what the event belongs to. A method may leave out the event's arguments.
    template <class... Args, class F, class State>
    void Listen(const Ref<Tracked>& source, Event<Args...>& event, F State::*method) {
        if (_isRunning) _subscriptions.Add(source, event, {static_cast<State*>(this), method});
    }
    template <class T, class F, class State>
    void OnChange(const Shared<IVariable<T>>& variable, F State::*method) {
        Event<T>& event = variable->onVariableValueChanged();
        Listen(variable.Block()->tracked, event, method);
    }
    /// A signal asset that is not set is never heard.
    template <class F, class State>
    void OnSignal(const auto& signal, F State::*method) {
        if (signal && _isRunning)
            signal->Subscribe(_subscriptions, {static_cast<State*>(this), method});
    }
    void OnUpdate(auto method) { Listen(_actor, UpdateBehaviour()->onUpdate(), method); }
    void OnFixedUpdate(auto method) {
        Listen(_actor, FixedUpdateBehaviour()->onFixedUpdate(), method);
    }
    void OnLateUpdate(auto method) {
        Listen(_actor, LateUpdateBehaviour()->onLateUpdate(), method);
    }
    /// Undoes them all now; the exit does so after `OnExit`.
    void StopListening() { _subscriptions.Clear(); }

    bool _isRunning = false;
    bool _isFinished = false;

private:
    bool _isExiting = false;
    Ref<IMainBehaviour> _actor;
    Ref<IActor> _iActor;
    Ref<IVariableBlackboard> _variableBlackboard;
    Event<StateRef> _onStateFinish;
    Subscriptions _subscriptions;
};

}  // namespace QZ::Vorlund::Core
