#pragma once

#include "game/Namespace.h"
#include "vorlund-core/actors/ActorGroup.h"
#include "vorlund-core/states/ActorState.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// Initializes every member of a group, each of which must be an `Actor`. It never finishes.
class InitializeActorsOnEnterState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<InitializeActorsOnEnterState> type);

private:
    void OnEnter() override;

    Ref<ActorGroupCVK> _actorGroupCVK;
};

class ImmediateBeginState : public ActorState {
    void OnEnter() override { Finish(); }
};

class ImmediateInitializeState : public ActorState {
    void OnEnter() override { Finish(); }
};

}  // namespace QZ::Game
