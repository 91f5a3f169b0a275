#pragma once

// States that run a graph. Each stops its controller on exit, whoever started that.
#include "vorlund-core/states/MonoStateComponent.h"
#include "vorlund-weave/hosting/FlowScriptControllerCVK.h"

namespace QZ::Vorlund::Weave {

class FlowControllerState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<FlowControllerState> type);

protected:
    void OnEnter() override { _flowScriptController->StartGraph(); }
    void OnExit() override;

private:
    Ref<FlowScriptController> _flowScriptController;
};

/// Runs whichever controller a variable of the actor holds.
class ActivationFlowScriptControllerState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<ActivationFlowScriptControllerState> type);

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    Ref<FlowScriptControllerCVK> _flowScriptControllerCVK;
    Var<Ref<FlowScriptController>> _flowScriptController;
};

}  // namespace QZ::Vorlund::Weave
