/*
 * Holds named, typed values for graphs and reads them from content. A variable's type comes from
 * its first value, and later writes are converted to it. SetValue obeys the lock and passes on to
 * SetTypedValue, which raises the event; SetSilently writes in place and heeds neither.
 * GraphVariables keeps the variables by name, and AddMissing fills its gaps from another set.
 */
#include "engine/graph/GraphVariable.h"

#include "engine/graph/Conversion.h"
#include "engine/reflect/Copier.h"

namespace QZ::Vorlund::Engine {

namespace {

/// A plain value speaks for its type, and an object for its class. A list starts empty.
Any ReadDeclaration(const Json& json, ValueReader& reader) {
    if (const Json* typeName = json.Find("type")) {
        for (const auto& [name, member] : json.Members()) {
            if (name != "type" && name != "value")
                reader.Unknown("member", name, {"type", "value"});
        }
        const Type type = reader.FindValueType(typeName->AsText());
        // A default Any has no type, by which Read knows to leave the variable out.
        if (!type) return {};
        if (const Json* value = json.Find("value")) return reader.ReadAny(*value, type);
        Any blank(type, nullptr);
        // A type that is made as a shared instance gets a new one here, so the variable does not
        // start out null.
        if (type.Info().makeShared) type.WriteShared(blank.Data(), type.NewShared());
        return blank;
    }
    // None of these shows its type: an empty list, for one, could hold anything.
    if (json.IsNull() || json.IsArray() || json.IsObject()) {
        throw JsonError("this variable needs a \"type\"");
    }
    const Any value = reader.ReadAny(json, TypeOf<Any>());
    const auto* object = dynamic_cast<Object*>(value.Target());
    return object ? Converted(value, object->GetType().Members().heldAs) : value;
}

}  // namespace

void GraphVariable::Describe(TypeBuilder<GraphVariable> type) {
    type.Field("name", &GraphVariable::_name).Field("value", &GraphVariable::_value);
}

void GraphVariable::SetValue(const Any& value) {
    if (!_isLocked) SetTypedValue(value);
}

void GraphVariable::SetTypedValue(const Any& value) {
    const Type type = ValueType();
    // The converted value has the variable's type, so this calls itself only once.
    if (value.GetType() != type) return SetTypedValue(Converted(value, type));
    // Compared before the write, since afterwards the two would be equal. Without listeners the
    // comparison is skipped.
    const bool tell = onValueChanged.HasListeners() && !type.Equal(_value.Data(), value.Data());
    type.Info().value->assign(_value.Data(), value.Data());
    if (tell) onValueChanged.Raise();
}

void GraphVariable::SetSilently(const Any& value) {
    Convert(value, ValueType(), _value.Data());
}

void GraphVariables::Describe(TypeBuilder<GraphVariables> type) {
    type.Field("variables", &GraphVariables::_variables).ReadWith(&Read);
}

void GraphVariables::Read(const Json& json, GraphVariables& variables, ValueReader& reader) {
    for (const auto& member : json.Members()) {
        const std::string& name = member.first;
        const ValueReader::Place place = reader.At(name);
        reader.Attempt([&] {
            // A known variable keeps its type unless the content gives one: if it holds a float, a
            // plain 3 is read as a float.
            const Shared<GraphVariable> known = variables.Find(name);
            const Any value = known && !member.second.Find("type")
                                  ? reader.ReadAny(member.second, known->ValueType())
                                  : ReadDeclaration(member.second, reader);
            // A new variable takes the name, so whoever holds the known one still has the old
            // object.
            if (value.GetType())
                variables._variables[name] = MakeShared<GraphVariable>(name, value);
        });
    }
}

Shared<GraphVariable> GraphVariables::Find(const std::string& name) const {
    const Shared<GraphVariable>* found = _variables.Find(name);
    return found ? *found : nullptr;
}

Shared<GraphVariable> GraphVariables::Add(const std::string& name, Type type) {
    const Shared<GraphVariable> known = Find(name);
    if (!known) return _variables.Add(name, MakeShared<GraphVariable>(name, Any(type, nullptr)));
    if (known->ValueType() == type) return known;
    throw InvalidCastError(fmt::format("The variable \"{}\" holds {}, not {}", name,
                                       known->ValueType().Name(), type.Name()));
}

void GraphVariables::AddMissing(const GraphVariables& others) {
    for (const auto& [name, variable] : others) {
        // A name that is here already keeps its variable, even if the types differ.
        if (_variables.Contains(name)) continue;
        Copier().Copy(TypeOf<Shared<GraphVariable>>(), &_variables[name], &variable);
    }
}

std::vector<std::string> GraphVariables::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, variable] : _variables) names.push_back(name);
    return names;
}

}  // namespace QZ::Vorlund::Engine
