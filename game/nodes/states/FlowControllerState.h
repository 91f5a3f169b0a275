#pragma once

#include "engine/graph/GraphOwner.h"
#include "game/Namespace.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// The game's own state of this name, beside the framework's, which it matches field for field:
/// content names it "Game::FlowControllerState". Runs its graph while entered and stops it on exit,
/// whoever started it.
class FlowControllerState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<FlowControllerState> type);

protected:
    void OnEnter() override { _flowScriptController->StartGraph(); }
    void OnExit() override;

private:
    Ref<FlowScriptController> _flowScriptController;
};

}  // namespace QZ::Game
