#pragma once

#include "vorlund-core/states/StateBase.h"
#include "vorlund-core/states/machine/ActorStateMachine.h"

namespace QZ::Vorlund::Core {

/// Entering and exiting the states that run alongside a container. Entering one of them may make
/// the container exit; the rest are then left alone, and the exit leaves only what was entered.
namespace Companions {

/// A failure of one state is logged with that state, and does not keep the others from entering.
inline void EnterOne(const StateRef& state, const StateBase& container) {
    Guarded(state.Target(), [&] { state->CheckoutEnter(container.GetMainBehaviour()); });
}

/// `entered` counts the states of the list that this entry has reached, for `Exit`.
void Enter(const auto& states, StateBase& container, std::size_t& entered) {
    for (const auto& state : states) {
        if (!container.IsRunning()) return;
        ++entered;
        if (!state) {
            Log::Error("Parallel state is null at " + container.Name(), &container);
        } else {
            EnterOne(state, container);
        }
    }
}

// One might expect every state of the list to be exited. Those that an entry cut short never
// reached were never entered, so they are passed over; every state that it did reach is exited,
// and one that is no longer running says so itself.
void Exit(const auto& states, std::size_t& entered) {
    const std::size_t reached = std::min(std::exchange(entered, 0), states.size());
    for (std::size_t i = 0; i < reached; ++i) {
        if (states[i]) states[i]->CheckoutExit();
    }
}

/// Exits each instance, stops hearing its finish through `unlisten`, gives it back when it is a
/// copy, and empties the list. An instance that finishes as it exits is still heard.
void Release(std::vector<StateRef>& instances, const auto& unlisten) {
    for (std::size_t i = 0; i < instances.size(); ++i) {
        const StateRef instance = instances[i];
        if (!instance) continue;
        instance->CheckoutExit();
        unlisten(instance);
        ReturnInstance(instance);
    }
    instances.clear();
}
inline void Release(std::vector<StateRef>& instances) {
    Release(instances, [](const StateRef&) {});
}

/// Starts a container's own machine while the container runs. A machine counts as running only
/// after its first entry, so a container that exits during that entry cannot finish it then; it is
/// finished here instead, and no state is left entered inside a container that has exited.
void StartMachine(const StateBase& container, auto& machine, auto start) {
    if (!container.IsRunning()) return;
    start();
    if (!container.IsRunning() && machine.IsRunning()) machine.Finish();
}

}  // namespace Companions

}  // namespace QZ::Vorlund::Core
