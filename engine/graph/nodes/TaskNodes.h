#pragma once

#include "engine/graph/FlowNode.h"
#include "engine/graph/Tasks.h"

namespace QZ::Vorlund::Engine {

/// Executes an action task, and goes on by its outcome.
class RunAction : public FlowNode {
public:
    static void Describe(TypeBuilder<RunAction> type);
    std::string Title() const override { return _task->Info(); }

private:
    void RegisterPorts() override;
    void In(Flow flow) { (_task->Execute() ? _success : _failure)->Fire(flow); }

    Shared<ActionTask> _task;
    FlowOutput* _success = nullptr;
    FlowOutput* _failure = nullptr;
};

/// Yields the answer of a condition task, which is enabled while the graph runs.
class CheckCondition : public FlowNode {
public:
    static void Describe(TypeBuilder<CheckCondition> type);
    std::string Title() const override { return _task->Info(); }

private:
    void RegisterPorts() override;
    void OnGraphStarted() override { _task->OnEnable(); }
    void OnGraphStopped() override { _task->OnDisable(); }

    Shared<ConditionTask> _task;
};

}  // namespace QZ::Vorlund::Engine
