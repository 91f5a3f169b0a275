/*
 * Builds a small world around one flow graph so that tests can drive it by hand. The constructor
 * adds a graph and a scene as content, loads the scene and starts the graph. Send and Read then
 * find ports by address through PortAt, and Mark nodes leave a trail of text that TakeTrail hands
 * over. GraphMistakes loads a graph without a scene, to collect its errors.
 */
#include "engine/tests/support/GraphRig.h"

#include "engine/content/ContentLibrary.h"
#include "engine/graph/FlowScript.h"
#include "engine/scene/SceneManager.h"

namespace QZ::Vorlund::Engine {

namespace {

// Shared through Service by the Mark nodes, TakeTrail and AddGraph, which have no other link to
// each other.
struct Notes {
    std::string trail;
    int graphCount = 0;
};

/// Yields the graph's name: G1, G2 and so on.
std::string AddGraph(const std::string& nodes, const std::string& variables) {
    const std::string name = fmt::format("G{}", ++Service<Notes>().graphCount);
    Service<ContentLibrary>().AddFile(
        "graphs/" + name + ".json",
        fmt::format(R"({{"type": "FlowScript", "name": "{}", "variables": {}, "nodes": {}}})", name,
                    variables, nodes));
    return name;
}

}  // namespace

void Mark::RegisterPorts() {
    AddFlowInput("In", &Mark::In);
    _text = AddValueInput("Text", TypeOf<Any>());
    _out = AddFlowOutput("Out");
}

// A null value is written as "none", so a flow that passed without a value still shows. After "a"
// and then null, the trail is "a none". The text is written before the flow goes on, so marks in a
// row appear in order.
void Mark::In(Flow flow) {
    const Any value = _text->Value();
    std::string& trail = Service<Notes>().trail;
    trail += (trail.empty() ? "" : " ") + (value.IsNull() ? "none" : DisplayText(value));
    _out->Fire(flow);
}

std::string TakeTrail() {
    return std::exchange(Service<Notes>().trail, {});
}

GraphRig::GraphRig(const Setup& setup) {
    const std::string name = AddGraph(setup.nodes, setup.variables);
    // The scene names the graph as "@graphs/G1", so the graph is added first. With autoStart off,
    // the graph starts at the end of this constructor, once the owner is known.
    Service<ContentLibrary>().AddFile(
        "scenes/" + name + ".json",
        fmt::format(R"({{"name": "{0}", "objects": [{{"name": "{0}Owner", "components": [
            {{"type": "{3}", "id": "Board", "variables": {1}}},
            {{"type": "FlowScriptController", "graph": "@graphs/{0}", "autoStart": false}}]}}{2}]}})",
                    name, setup.scene, setup.objects.empty() ? "" : "," + setup.objects,
                    setup.blackboard));
    Service<SceneManager>().Load(name);
    owner = FindGameObject(name + "Owner")->GetComponent<GraphOwner>();
    owner->StartGraph();
}

void GraphRig::Send(const std::string& input) const {
    // The cast holds because PortAt returns a port of the kind it was asked for.
    const auto& port = static_cast<FlowInput&>(PortAt(PortKind::FlowInput, input));
    port.node.RunFlow([&](Flow flow) { port.Receive(flow); });
}

Any GraphRig::Read(const std::string& output) const {
    return static_cast<ValueOutput&>(PortAt(PortKind::ValueOutput, output)).Read();
}

FlowNode& GraphRig::Node(const std::string& id) const {
    return *Ref(owner->GetGraph().FindNode(id));
}

Shared<GraphVariable> GraphRig::Variable(const std::string& name) const {
    return owner->GetBlackboard()->FindVariable(name);
}

void GraphRig::Restart() const {
    owner->StopGraph();
    owner->StartGraph();
}

// "A.In" gives the node "A" and its port "In". Without a dot, the whole address is the node, and
// its first port of that kind is taken.
Port& GraphRig::PortAt(PortKind kind, const std::string& address) const {
    const std::size_t dot = address.find('.');
    for (const auto& port : Node(address.substr(0, dot)).Ports()) {
        if (port->kind != kind) continue;
        // The test for npos has to come first: npos + 1 wraps round to 0, and the port would be
        // compared with the whole address.
        if (dot == std::string::npos || port->name == address.substr(dot + 1)) return *port;
    }
    throw KeyNotFoundError("No port " + address);
}

std::string GraphMistakes(const std::string& nodes, const std::string& variables) {
    try {
        // Get makes the library load the graph. Exceptions other than ContentError pass through to
        // the test.
        Service<ContentLibrary>().Get<FlowScript>("@graphs/" + AddGraph(nodes, variables));
        return "";
    } catch (const ContentError& error) {
        return error.what();
    }
}

}  // namespace QZ::Vorlund::Engine
