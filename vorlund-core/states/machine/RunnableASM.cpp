/*
 * Sets up a machine from content, and spaces out the evaluations of a nested one. `Read` fills
 * either the data or the described fields. `Initialize` then settles the data and hands over its
 * bindings, while the initial state waits there for `Begin`.
 */
#include "vorlund-core/states/machine/RunnableASM.h"

#include "vorlund-core/states/machine/ActorStateGraph.h"

namespace QZ::Vorlund::Core {

void RunnableASM::Describe(TypeBuilder<RunnableASM> type) {
    type.ReadWith(&RunnableASM::Read)
        .Field("_stateGraph", &RunnableASM::_stateGraph)
        .FieldPair("_stateMachineData", &RunnableASM::_stateMachineData)
        .Field("_exportAtInitialize", &RunnableASM::_exportAtInitialize);
}

void RunnableASM::Initialize(const Ref<IScriptableObjectPool>& pool) {
    // The export replaces the data as a whole, so after the listeners it would undo their changes.
    if (_exportAtInitialize) ExportStateBindingsFromGraph();
    onInitializeWithData.Raise(_stateMachineData);
    _stateMachine.Initialize(_stateMachineData.Bindings, pool);
}

void RunnableASM::ExportStateBindingsFromGraph() {
    _stateMachineData = _stateGraph->ExportBindings();
}

void RunnableASM::Read(const Json& json, RunnableASM& machine, ValueReader& reader) {
    if (json.Find("Bindings") || json.Find("InitialState"))
        return reader.ReadFields(json, machine._stateMachineData);
    reader.ReadFields(json, machine);
}

void EvaluationThrottle::Describe(TypeBuilder<EvaluationThrottle> type) {
    type.Field("_evaluateWaitTime", &EvaluationThrottle::_evaluateWaitTime);
}

bool EvaluationThrottle::IsEvaluationDue() {
    // With a wait of 0.1 and frames of 0.04, the first frame is due; then 0.06 and 0.02 are left,
    // and the fourth frame is due at -0.02.
    if ((_elapsedWaitTime -= Time::DeltaTime()) >= 0) return false;
    _elapsedWaitTime = _evaluateWaitTime;
    return true;
}

}  // namespace QZ::Vorlund::Core
