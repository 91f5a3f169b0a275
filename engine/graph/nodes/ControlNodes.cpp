/*
 * Registers the ports of the nodes that pass on, choose between or delay flows.
 */
#include "engine/graph/nodes/ControlNodes.h"

namespace QZ::Vorlund::Engine {

void Sequence::RegisterPorts() {
    AddFlowInput("In", &Sequence::In);
    _out = AddFlowOutput("Out");
}

void Branch::RegisterPorts() {
    AddFlowInput("In", &Branch::In);
    _condition = AddValueInput<bool>("Condition");
    _true = AddFlowOutput("True");
    _false = AddFlowOutput("False");
}

void Wait::RegisterPorts() {
    AddFlowInput("In", &Wait::In);
    AddFlowInput("Cancel", &Wait::Cancel);
    _seconds = AddValueInput<float>("Seconds");
    _out = AddFlowOutput("Out");
}

void Wait::In(Flow) {
    // Without this, a second flow would leave two waits running, and each would fire.
    StopRoutine(_routine);
    _routine = StartRoutine(this, FireAfter(_seconds.Value()));
}

Routine Wait::FireAfter(float seconds) {
    co_await Seconds{seconds};
    // The flow that began the wait is not kept, so a new one goes on.
    _out->FireNew();
}

}  // namespace QZ::Vorlund::Engine
