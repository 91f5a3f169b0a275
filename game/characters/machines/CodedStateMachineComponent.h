#pragma once

#include "game/Namespace.h"
#include "vorlund-core/states/nested/StateMachineComponent.h"

namespace QZ::Game {

/// A machine whose slots content fills, and whose transitions are its own decisions.
class CodedStateMachineComponent : public StateMachineComponent {
public:
    bool HideStateMachine() const override { return true; }

protected:
    virtual void OnTransition(const Ref<IMainBehaviour>&, const StateRef& /*from*/,
                              const StateRef& /*to*/) {}

    /// `nullptr` as the first means any state.
    void Connect(const auto& from, const StateField& to, auto decide) {
        AddTransition(from, to, decide, {this, &CodedStateMachineComponent::OnTransition});
    }
};

}  // namespace QZ::Game
