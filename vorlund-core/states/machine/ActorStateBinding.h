#pragma once

#include "vorlund-core/states/machine/Transitions.h"

namespace QZ::Vorlund::Core {

/// Either a transition asset, or a move that is made when the from state has finished.
struct TransitionInfo {
    static void Describe(TypeBuilder<TransitionInfo> type);

    Ref<ActorStateTransition> Transition;
    bool TransitionOnFinish = false;
    StateRef NextStateOnFinish;
};

/// A way from one state, or from any, to another. In content, one that gives no "Transition" is
/// taken on finishing, and "Transition" can be just the asset.
struct ActorStateBinding {
    static void Describe(TypeBuilder<ActorStateBinding> type);

    /// Neither of these re-enters a state.
    static ActorStateBinding OnFinish(const StateRef& from, const StateRef& to) {
        return {from, to, true, false, {{}, true, to}};
    }
    static ActorStateBinding When(const StateRef& from, const StateRef& to,
                                  const Ref<ActorStateTransition>& transition) {
        return {from, to, true, false, {transition, false, to}};
    }

    StateRef FromState;
    StateRef ToState;
    bool DisallowReenter = false;
    bool SupersedeDirectEvaluation = false;
    TransitionInfo Transition;
};

struct ActorStateMachineData {
    static void Describe(TypeBuilder<ActorStateMachineData> type);

    std::vector<ActorStateBinding> Bindings;
    StateRef InitialState;
};

}  // namespace QZ::Vorlund::Core
