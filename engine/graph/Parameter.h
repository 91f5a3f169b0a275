#pragma once

#include "engine/graph/Conversion.h"
#include "engine/graph/GraphVariable.h"

namespace QZ::Vorlund::Engine {

template <class... T>
class Parameter;

/// A setting of a node or a task: a value of its own, or the graph variable that content names as
/// "$Name".
template <>
class Parameter<> {
public:
    static void Describe(TypeBuilder<Parameter> type);
    explicit Parameter(Type type = TypeOf<Any>()) : _type(type), _constant(type, nullptr) {}

    Type ValueType() const { return _type; }
    /// As its source holds it, which may be as another type that converts.
    const Any& Current() const { return _variable ? _variable->Value() : _constant; }
    void Assign(const Any& value) {
        if (_variable) return _variable->SetValue(value);
        _constant = Converted(value, _type);
    }

    /// Empty when it holds its own value.
    const std::string& VariableName() const { return _variableName; }
    /// Holds nothing at present.
    bool IsEmpty() const { return Current().IsNull(); }
    /// Names neither a variable nor a value.
    bool IsNone() const { return _variableName.empty() && IsEmpty(); }
    /// "$Name", "None", or its own value.
    std::string ToString() const;

    void Read(const Json& json, ValueReader& reader);
    void Bind(const GraphVariables& variables) { _variable = variables.Find(_variableName); }

private:
    Type _type;
    Any _constant;
    std::string _variableName;
    Shared<GraphVariable> _variable;
};

template <class T>
class Parameter<T> : public Parameter<> {
public:
    static void Describe(TypeBuilder<Parameter> type) {
        type.template Base<Parameter<>>().ReadWith(
            [](const Json& json, Parameter& self, ValueReader& reader) {
                self.Read(json, reader);
            });
    }
    Parameter() : Parameter<>(TypeOf<T>()) {}

    T Value() const {
        T value{};
        Convert(Current(), TypeOf<T>(), &value);
        return value;
    }
    void SetValue(const T& value) { Assign(Any(value)); }
};

/// The described parameters of an object and of the tasks that it holds, by field name.
std::vector<std::pair<std::string_view, Parameter<>*>> ParametersOf(Tracked& object);

/// A value as titles show it: an object by its name, a plain value as content writes it.
std::string DisplayText(const Any& value);

}  // namespace QZ::Vorlund::Engine
