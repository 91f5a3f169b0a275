#pragma once

#include "vorlund-core/states/machine/ActorStateMachine.h"

namespace QZ::Vorlund::Core {

class ActorStateGraph;

/// A machine that content gives its data: "Bindings" and "InitialState", or a graph to export from.
class RunnableASM : public ActorStateMachine {
public:
    static void Describe(TypeBuilder<RunnableASM> type);

    ActorStateMachine& GetStateMachine() { return *this; }
    void Initialize(const Ref<IScriptableObjectPool>& pool);
    void ExportStateBindingsFromGraph();
    void Begin(const Ref<IMainBehaviour>& main) { Start(main, _stateMachineData.InitialState); }

    /// Listeners may change the data before the machine sees it.
    Event<ActorStateMachineData&> onInitializeWithData;

private:
    static void Read(const Json& json, RunnableASM& machine, ValueReader& reader);

    Ref<ActorStateGraph> _stateGraph;
    ActorStateMachineData _stateMachineData;
    bool _exportAtInitialize = false;
};

/// Lets a nested machine be evaluated less often than every frame.
class EvaluationThrottle {
public:
    static void Describe(TypeBuilder<EvaluationThrottle> type);

protected:
    /// Counts this frame; true when the wait is over, which starts the next.
    bool IsEvaluationDue();

private:
    float _evaluateWaitTime = 0;
    float _elapsedWaitTime = 0;
};

}  // namespace QZ::Vorlund::Core
