#pragma once

// Assets that name the stages of the hero's run. They do nothing, and their conditions always
// hold: where a machine binds them decides everything.
#include "game/Namespace.h"
#include "vorlund-core/states/ActorState.h"
#include "vorlund-core/states/machine/Transitions.h"

namespace QZ::Game {

class UnconditionalTransition : public ActorStateTransition {
    bool OnEvaluate(const Ref<IMainBehaviour>&) override { return true; }
};

class PlayerGreetToRunning : public UnconditionalTransition {};
class PlayerRunningToWinTransition : public UnconditionalTransition {};
class PlayerDyingToDeadTransition : public UnconditionalTransition {};
/// A blank to start a new transition from.
class MyClass : public UnconditionalTransition {};

class PlayerWinState : public ActorState {};
class PlayerDeadState : public ActorState {};

}  // namespace QZ::Game
