#pragma once

#include "vorlund-core/actors/IMainBehaviour.h"
#include "vorlund-core/pooling/assets/PoolableScriptableObject.h"

namespace QZ::Vorlund::Core {

class IActorState;
using StateRef = Ref<IActorState>;

/// A unit of behaviour that an owner enters for an actor and exits, and that may finish between.
class IActorState : public virtual ICastableInterface {
public:
    virtual std::string Name() const = 0;
    virtual bool IsRunning() const = 0;
    /// Keeps the last entry's answer until the next.
    virtual bool IsFinished() const = 0;
    /// An asset, whose uses run on copies from the pool.
    virtual bool IsPoolableScriptableObject() const { return false; }
    /// The state as content names it: for such a copy, its asset.
    virtual StateRef RealReference() = 0;

    virtual void CheckoutEnter(const Ref<IMainBehaviour>& actor) = 0;
    virtual void CheckoutExit() = 0;
    /// Raised at most once for each entry.
    virtual Event<StateRef>& onStateFinish() = 0;
};

/// A state with states of its own, which its owner initializes before the first entry.
class IInitializedSubState : public virtual IActorState {
public:
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const Ref<IScriptableObjectPool>& scriptableObjectPool) = 0;
};

/// Initializes the state if it is such a one, and has not been yet. Owners call it for the states
/// that their fields name, in their own order; nothing else initializes a state.
void InitializeSubState(const Ref<IScriptableObjectPool>& pool, const StateRef& state);
/// The same for the states of some `StateField`s, in order.
void InitializeSubStates(const Ref<IScriptableObjectPool>& pool, auto&... fields) {
    (InitializeSubState(pool, fields.State()), ...);
}

/// What is entered for a state: a copy from the pool for an asset, and otherwise the state itself.
StateRef TakeInstance(const Ref<IScriptableObjectPool>& pool, const StateRef& state);
/// Gives such a copy back; does nothing for any other state.
void ReturnInstance(const StateRef& instance);
/// "Name (Class)".
std::string TextOf(const StateRef& state);

}  // namespace QZ::Vorlund::Core
