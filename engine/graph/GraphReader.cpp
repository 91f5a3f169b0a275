// Nodes, their settings, and what their ports are given.
#include "engine/graph/GraphReader.h"

namespace QZ::Vorlund::Engine {

// Works in three passes: the nodes are read, then the links are connected, then each sound node
// checks itself. Links wait because a port may name a node that comes later in the content. A
// listed node without an id is called by its place, such as nodes[0].
void GraphReader::Read(const Json& nodes) {
    for (std::size_t i = 0; i < nodes.Items().size(); ++i) {
        ReadNode(nodes.Items()[i], fmt::format("nodes[{}]", i));
    }
    for (const Link& link : _links) Connect(link);
    for (const auto& [id, node] : _nodes) {
        const ValueReader::Place place = _reader.At(id);
        if (const FlowNode* each = node) _reader.Attempt([&] { each->CheckContent(_reader); });
    }
}

// Yields the id even when the node is faulty. A link to it then finds the null entry and ends
// quietly, without a second mistake.
std::string GraphReader::ReadNode(const Json& json, const std::string& fallbackId) {
    const Json* givenId = json.Find("id");
    std::string id = givenId && givenId->IsText() ? givenId->AsText() : fallbackId;
    FlowNode* node = nullptr;
    {
        const ValueReader::Place place = _reader.At(id);
        _reader.Attempt([&] {
            if (_nodes.Contains(id)) throw JsonError("two nodes have this id");
            // Set before the checks below, so a node that fails them is still known by its id. A
            // repeated id has thrown already, which leaves the first node's entry alone.
            _nodes[id] = nullptr;
            // In a link, the first full stop parts the node's id from the port's name.
            if (givenId && givenId->AsText().find('.') != std::string::npos) {
                throw JsonError("an id cannot have a full stop in it");
            }
            const Json* typeName = json.Find("node");
            if (!typeName) throw JsonError("expected an object with a \"node\"");
            FlowNode* made = CreateNode(typeName->AsText(), id);
            if (!made || !ReadSettings(json, *made)) return;
            made->RegisterPorts();
            node = _nodes[id] = made;
        });
    }
    if (!node) return id;
    for (const auto& [name, member] : json.Members()) {
        // ReadSettings has taken the fields; what is left must name a port.
        if (name == "node" || name == "id" || node->GetType().FindField(name)) continue;
        ReadPort(name, member, *node);
    }
    return id;
}

FlowNode* GraphReader::CreateNode(const std::string& typeName, const std::string& id) {
    std::string name = typeName;
    Type argument;
    if (const std::size_t open = name.find('<'); open != std::string::npos && name.ends_with('>')) {
        // For Foo<int>, open is 3 and the size is 8, so the 3 letters from index 4 give int, and
        // the name is cut to Foo. The first bracket counts, so Foo<List<int>> has the argument
        // List<int>.
        argument = _reader.FindValueType(name.substr(open + 1, name.size() - open - 2));
        if (!argument) return nullptr;
        name.resize(open);
        // A family that shares its name with a plain node is registered with empty brackets.
        if (World::Current().Types().Find(name + "<>")) name += "<>";
    }
    const Type nodeClass = _reader.FindClass(name, TypeOf<FlowNode>());
    if (!nodeClass) return nullptr;
    const bool generic = nodeClass.FindAttribute<GenericDefinition>();
    if (generic && !argument) throw JsonError(fmt::format("{0} needs a type: {0}<int>", name));
    if (!generic && argument) throw JsonError(name + " takes no type");
    return &_graph.AddNode(nodeClass, argument, id);
}

// Only members that match a field are passed on. The others should name ports, which do not exist
// before RegisterPorts.
bool GraphReader::ReadSettings(const Json& json, FlowNode& node) {
    Json settings = Json::Object();
    for (const auto& [name, member] : json.Members()) {
        if (node.GetType().FindField(name)) settings.Set(name, member);
    }
    bool sound = _reader.Read(settings, node.GetType(), dynamic_cast<void*>(&node));
    for (const auto& [field, parameter] : ParametersOf(node)) {
        const ValueReader::Place place = _reader.At(field);
        // The &= does not short-circuit, so after one mistake the remaining parameters are still
        // bound and checked.
        sound &= Bind(*parameter);
    }
    return sound;
}

void GraphReader::ReadPort(const std::string& name, const Json& json, FlowNode& node) {
    if (Port* input = node.FindPort(PortKind::ValueInput, name)) {
        return ReadSource(json, static_cast<ValueInput&>(*input));
    }
    if (Port* output = node.FindPort(PortKind::FlowOutput, name)) {
        return ReadTarget(json, *output, node.Id() + "/" + name);
    }
    // Flow inputs and value outputs are left out, as they are named from the other end of a
    // connection.
    std::vector<std::string> known;
    for (const FieldInfo& field : node.GetType().Fields()) known.emplace_back(field.name);
    for (const auto& port : node.Ports()) {
        if (port->kind == PortKind::ValueInput || port->kind == PortKind::FlowOutput) {
            known.push_back(port->name);
        }
    }
    const ValueReader::Place place = _reader.At(node.Id());
    _reader.Unknown("value input, flow output or field", name, known);
}

// Text names a target, and anything else but a list is read as an inline node. Two inline nodes
// listed at output Out of node a are called a/Out[0] and a/Out[1], unless they have ids of their
// own.
void GraphReader::ReadTarget(const Json& json, Port& output, const std::string& fallbackId) {
    if (!json.IsArray()) {
        std::string target = json.IsText() ? json.AsText() : ReadNode(json, fallbackId);
        return _links.push_back({&output, std::move(target)});
    }
    for (std::size_t i = 0; i < json.Items().size(); ++i) {
        ReadTarget(json.Items()[i], output, fmt::format("{}[{}]", fallbackId, i));
    }
}

void GraphReader::ReadSource(const Json& json, ValueInput& input) {
    if (json.Find("node")) {
        std::string source = ReadNode(json, input.node.Id() + "/" + input.name);
        return _links.push_back({&input, std::move(source)});
    }
    // A text of one opening bracket and then a.Out links to output Out of node a. Two brackets
    // mean no link, and the text goes to the setting unchanged.
    if (json.IsText() && json.AsText().starts_with('<') && !json.AsText().starts_with("<<")) {
        return _links.push_back({&input, json.AsText().substr(1)});
    }
    const ValueReader::Place place = _reader.At(input.node.Id() + "." + input.name);
    _reader.Attempt([&] { input.setting.Read(json, _reader); });
    Bind(input.setting);
}

bool GraphReader::Bind(Parameter<>& parameter) {
    const std::string& name = parameter.VariableName();
    // Without a variable's name there is nothing to bind, which is no mistake.
    if (name.empty()) return true;
    if (const Shared<GraphVariable> variable = _variables.Find(name); !variable) {
        _reader.Unknown("variable", name, _variables.Names());
    } else if (!CanConvert(variable->ValueType(), parameter.ValueType())) {
        _reader.Mistake(fmt::format("expected {}, but ${} is {}", parameter.ValueType().Name(),
                                    name, variable->ValueType().Name()));
    } else {
        parameter.Bind(_variables);
        return true;
    }
    return false;
}

}  // namespace QZ::Vorlund::Engine
