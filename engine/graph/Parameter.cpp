/*
 * Reads a setting from content as a constant or as the name of a graph variable, finds such
 * settings inside an object, and turns values into text. Reading records only the variable's name;
 * until Bind has looked it up, Current still gives the constant.
 */
#include "engine/graph/Parameter.h"

#include "engine/graph/Tasks.h"

namespace QZ::Vorlund::Engine {

void Parameter<>::Describe(TypeBuilder<Parameter> type) {
    type.Field("value", &Parameter::_constant)
        .Field("variable", &Parameter::_variableName)
        .ReadWith([](const Json& json, Parameter& self, ValueReader& reader) {
            self.Read(json, reader);
        });
}

std::string Parameter<>::ToString() const {
    if (!_variableName.empty()) return "$" + _variableName;
    return IsEmpty() ? "None" : DisplayText(_constant);
}

void Parameter<>::Read(const Json& json, ValueReader& reader) {
    const std::string text = json.IsText() ? json.AsText() : "";
    // A doubled mark is an escape and loses its first character: "$$5" is read as the constant
    // "$5". This test must come before the one for a single "$", which "$$5" would pass too. A
    // lone "$" is a plain constant.
    if (text.starts_with("$$") || text.starts_with("<<")) {
        _constant = reader.ReadAny(text.substr(1), _type);
    } else if (text.size() > 1 && text.starts_with('$')) {
        _variableName = text.substr(1);
    } else {
        _constant = reader.ReadAny(json, _type);
    }
}

std::vector<std::pair<std::string_view, Parameter<>*>> ParametersOf(Tracked& object) {
    std::vector<std::pair<std::string_view, Parameter<>*>> found;
    for (const FieldInfo& field : Type::OfInstance(typeid(object)).Fields()) {
        void* member = field.In(dynamic_cast<void*>(&object));
        if (field.type.IsA(TypeOf<Parameter<>>())) {
            found.emplace_back(field.name, static_cast<Parameter<>*>(member));
        } else if (field.type.Pointee().IsA(TypeOf<Task>())) {
            if (Tracked* task = Any(field.type, member).Target()) {
                // The settings of a task are listed under their bare field names, so one can share
                // its name with a setting of the object.
                std::ranges::copy(ParametersOf(*task), std::back_inserter(found));
            }
        }
    }
    return found;
}

std::string DisplayText(const Any& value) {
    if (value.IsNull()) return "";
    if (const auto* object = dynamic_cast<Object*>(value.Target())) return object->Name();
    if (std::string text; value.TryGet(text)) return text;
    if (bool flag; value.TryGet(flag)) return fmt::format("{}", flag);
    if (int number; value.TryGet(number)) return fmt::format("{}", number);
    if (float number; value.TryGet(number)) return fmt::format("{}", number);
    return value.GetType().Name();
}

}  // namespace QZ::Vorlund::Engine
