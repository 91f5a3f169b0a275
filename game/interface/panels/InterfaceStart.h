#pragma once

// What brings the panels and their groups to life.
#include "game/Namespace.h"
#include "vorlund-core/actors/ActorGroup.h"
#include "vorlund-core/states/ActorState.h"
#include "vorlund-core/states/StateField.h"

namespace QZ::Game {

/// Runs one state, as a rule a `PanelGroupControlState`, from `Begin` to `Stop`.
class PanelGroupControlActor : public Actor, public FrameEvents {
public:
    static void Describe(TypeBuilder<PanelGroupControlActor> type);

    void Begin() override;
    void Stop() override;

private:
    void EachFrame() override;
    void EachPhysicsStep() override;

    StateField _activeState;
};

/// Initializes every panel and every controller, begins the controllers, and finishes.
class BeginUIState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<BeginUIState> type);

private:
    void OnEnter() override;

    Ref<ActorGroupCVK> _allPanelsGroupCVK, _panelControlsCVK;
    Var<Ref<ActorGroup>> _allPanelsGroup, _panelControls;
};

/// Only checks that its actor has the group.
class AppearableGroupControlState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<AppearableGroupControlState> type);

private:
    void OnEnter() override { Bind(_groupCVK); }

    Ref<ActorGroupCVK> _groupCVK;
};

class BeginningPlayerState : public ActorState {
public:
    static void Describe(TypeBuilder<BeginningPlayerState> type) {
        type.Base<ActorState>().Attribute(
            CreatableAsset{"States/Player/BeginningPlayerState", "BeginningPlayerState"});
    }

private:
    void OnEnter() override { Finish(); }
};

}  // namespace QZ::Game
