/*
 * Gives a component its own running copy of a flow script. Initialize makes the instance once, on
 * the blackboard's variables if there is a blackboard. StartGraph calls it first, while StopGraph
 * and IsRunning accept that there is no instance yet. Enabling, the first frame, disabling and
 * destruction drive these calls.
 */
#include "engine/graph/GraphOwner.h"

#include "engine/graph/Blackboard.h"
#include "engine/graph/FlowScript.h"
#include "engine/graph/Graph.h"

namespace QZ::Vorlund::Engine {

void GraphOwner::Describe(TypeBuilder<GraphOwner> type) {
    type.Base<Component>()
        .Field("graph", &GraphOwner::_graph)
        .Field("blackboard", &GraphOwner::_blackboard)
        .Field("autoStart", &GraphOwner::_autoStart)
        .Method("StartGraph", &GraphOwner::StartGraph)
        .Method("StopGraph", &GraphOwner::StopGraph)
        .Method("IsRunning", &GraphOwner::IsRunning);
}

void GraphOwner::Initialize() {
    if (_instance) return;
    const Ref<Blackboard> blackboard = GetBlackboard();
    GraphVariables unshared;
    // Without a blackboard the set starts empty, so all the variables come from the script's
    // declarations.
    _instance = _graph->Instantiate(blackboard ? blackboard->GetVariables() : unshared, Name());
}

bool GraphOwner::IsRunning() const {
    return _instance && _instance->IsRunning();
}

void GraphOwner::StartGraph() {
    Initialize();
    _instance->Start();
}

void GraphOwner::StopGraph() {
    if (_instance) _instance->Stop();
}

Ref<Blackboard> GraphOwner::GetBlackboard() const {
    return _blackboard ? _blackboard : GetComponent<Blackboard>();
}

Graph& GraphOwner::GetGraph() const {
    return *_instance;
}

void GraphOwner::CheckContent(ValueReader& reader) {
    const Ref<Blackboard> blackboard = GetBlackboard();
    if (!_graph || !blackboard) return;
    for (const auto& [name, declared] : _graph->DeclaredVariables()) {
        const Shared<GraphVariable> held = blackboard->FindVariable(name);
        // Instantiate adds what the blackboard lacks, so only a variable that both have can clash.
        if (!held) continue;
        Any wanted(declared->ValueType(), nullptr);
        // The types must convert, and so must the present value, which is tried out on a blank of
        // the declared type.
        if (CanConvert(held->ValueType(), wanted.GetType()) &&
            held->Value().TryCopyTo(wanted.GetType(), wanted.Data())) {
            continue;
        }
        reader.Mistake(fmt::format("the graph {} needs ${} as {}, but the blackboard has {}",
                                   _graph->Name(), name, wanted.GetType().Name(),
                                   held->ValueType().Name()));
    }
}

void GraphOwner::WhenEnabled() {
    // Before the first frame this leaves the start to WhenStarted; later it restarts the graph
    // when the owner is enabled again.
    if (_autoStart && _hasHadFirstFrame) StartGraph();
}

void GraphOwner::WhenStarted() {
    _hasHadFirstFrame = true;
    if (_autoStart) StartGraph();
}

void GraphOwner::WhenDestroyed() {
    StopGraph();
    // The nodes last until the frame's end, and must not act on a scene that is gone.
    if (_instance) _instance->StopRoutines();
}

}  // namespace QZ::Vorlund::Engine
