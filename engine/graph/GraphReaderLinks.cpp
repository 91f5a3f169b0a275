// Connections between ports.
#include "engine/graph/GraphReader.h"

namespace QZ::Vorlund::Engine {

namespace {

/// Always true of flow ports.
bool Fits(const Port& output, const Port& input) {
    // An input without a type takes whatever it is given.
    if (!input.type) return true;
    // This counts only when both ends know their argument; if one lacks it, the types alone
    // decide.
    if (input.argument && output.argument && input.argument != output.argument) return false;
    return CanConvert(output.type, input.type);
}

}  // namespace

// A link starts at a flow output or at a value input. The output is therefore this port in the
// first case and the other one in the second.
void GraphReader::Connect(const Link& link) {
    const Port& port = *link.port;
    const ValueReader::Place place = _reader.At(port.node.Id() + "." + port.name);
    const Port* other = FindOtherEnd(link);
    if (!other) return;
    if (port.kind == PortKind::FlowOutput) return _graph.Connect(port, *other);
    if (Fits(*other, port)) return _graph.Connect(*other, port);
    _reader.Mistake(fmt::format("expected {}, but {}.{} gives {}", port.TypeName(),
                                other->node.Id(), other->name, other->TypeName()));
}

Port* GraphReader::FindOtherEnd(const Link& link) {
    // For a.Out the dot is at 1, which gives the id a and the port Out. With no dot, npos makes
    // the whole text the id.
    const std::size_t dot = link.other.find('.');
    const std::string id = link.other.substr(0, dot);
    if (!_nodes.Contains(id)) {
        std::vector<std::string> ids;
        for (const auto& [known, node] : _nodes) ids.push_back(known);
        _reader.Unknown("node", id, ids);
        return nullptr;
    }
    const FlowNode* node = _nodes.At(id);
    if (!node) return nullptr;

    const bool isFlow = link.port->kind == PortKind::FlowOutput;
    const PortKind kind = isFlow ? PortKind::FlowInput : PortKind::ValueOutput;
    const std::string what = isFlow ? "flow input" : "value output";
    std::vector<std::string> names;
    for (const auto& port : node->Ports()) {
        if (port->kind == kind) names.push_back(port->name);
    }
    if (dot != std::string::npos) {
        const std::string name = link.other.substr(dot + 1);
        Port* named = node->FindPort(kind, name);
        if (!named) _reader.Unknown(what + " of " + id, name, names);
        return named;
    }
    if (names.empty()) {
        _reader.Mistake(fmt::format("{} has no {}", id, what));
        return nullptr;
    }
    // With no port named, the first one that fits is taken, which for flows is simply the first.
    for (const auto& port : node->Ports()) {
        if (port->kind == kind && Fits(*port, *link.port)) return port.get();
    }
    // Nothing fits, so the first port is returned for Connect to report the mismatch with its
    // type.
    return node->FindPort(kind, names.front());
}

}  // namespace QZ::Vorlund::Engine
