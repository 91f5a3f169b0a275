#pragma once

#include "engine/graph/FlowNode.h"
#include "game/Namespace.h"
#include "vorlund-core/variables/IVariable.h"

namespace QZ::Game {

/// Fires for each real change of a variable of `T`, from "Start Listen" to "Stop Listen" and while
/// its graph runs.
class OnIVariableChanged : public FlowNode {
public:
    static void Describe(TypeBuilder<OnIVariableChanged> type);

private:
    void RegisterPorts() override;
    void OnGraphStarted() override;
    void OnGraphStopped() override;

    void StartListen(Flow flow);
    void StopListen(Flow flow);
    void Subscribe();
    void Unsubscribe();
    void OnChanged() { _outChanged->FireNew(); }

    Input<Var<>> _variable;
    FlowOutput* _outStartListen = nullptr;
    FlowOutput* _outStopListen = nullptr;
    FlowOutput* _outChanged = nullptr;
    Subscriptions _subscriptions;
    bool _isRegistered = false;
    /// It was listening when its graph stopped.
    bool _wasRegistered = false;
};

}  // namespace QZ::Game
