/*
 * Gives graphs two nodes that raise panel signals, one for commands and one for requests. The
 * behaviour comes from the RaiseEventSignalNode template; each class here picks the argument type
 * and signal container and sets its own menu name.
 */
#pragma once

#include "game/Namespace.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/foundation/signals/PanelSignals.h"
#include "vorlund-weave/nodes/signals/RaiseSignalNodes.h"

namespace QZ::Game {

class RaisePanelCommandSignalNode
    : public RaiseEventSignalNode<PanelCommandArg, PanelCommandSignalContainer> {
public:
    static void Describe(TypeBuilder<RaisePanelCommandSignalNode> type) {
        type.Base<RaiseEventSignalNode>().Attribute(NodeMenu{.name = "Raise Panel Command Signal"});
    }
};

class RaisePanelRequestSignalNode
    : public RaiseEventSignalNode<PanelRequestArg, PanelRequestSignalContainer> {
public:
    static void Describe(TypeBuilder<RaisePanelRequestSignalNode> type) {
        type.Base<RaiseEventSignalNode>().Attribute(NodeMenu{.name = "Raise Panel Request Signal"});
    }
};

}  // namespace QZ::Game
