#pragma once

#include "vorlund-core/states/StateBase.h"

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

}  // namespace Companions

}  // namespace QZ::Vorlund::Core
