#pragma once

#include "vorlund-core/states/StateBase.h"
#include "vorlund-core/states/machine/ActorStateMachine.h"

namespace QZ::Vorlund::Core {

/// Entering and exiting the states that run alongside a container. Entering one of them may make
/// the container exit, so the rest are then left alone, and only those that run are exited.
namespace Companions {

/// A failure of one state is logged with that state, and does not keep the others from entering.
inline void EnterOne(const StateRef& state, const StateBase& container) {
    Guarded(state.Target(), [&] { state->CheckoutEnter(container.GetMainBehaviour()); });
}

void Enter(const auto& states, StateBase& container) {
    for (const auto& state : states) {
        if (!container.IsRunning()) return;
        if (!state) {
            Log::Error("Parallel state is null at " + container.Name(), &container);
        } else {
            EnterOne(state, container);
        }
    }
}

void Exit(const auto& states) {
    for (const auto& state : states) {
        if (state && state->IsRunning()) state->CheckoutExit();
    }
}

/// Exits running instances, gives the copies among them back, and empties the list.
inline void Release(std::vector<StateRef>& instances) {
    for (std::size_t i = 0; i < instances.size(); ++i) {
        const StateRef instance = instances[i];
        if (instance && instance->IsRunning()) instance->CheckoutExit();
        ReturnInstance(instance);
    }
    instances.clear();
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
