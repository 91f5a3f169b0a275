#pragma once

#include "game/Namespace.h"
#include "vorlund-weave/hosting/FlowControllerStates.h"

namespace QZ::Game {

/// The game's own state of this name, beside the framework's, whose field and behaviour it takes:
/// content names it "Game::FlowControllerState".
class FlowControllerState : public Vorlund::Weave::FlowControllerState {
public:
    static void Describe(TypeBuilder<FlowControllerState> type) {
        type.Base<Vorlund::Weave::FlowControllerState>();
    }
};

}  // namespace QZ::Game
