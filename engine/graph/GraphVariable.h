#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// A named value of a fixed type. Made by `MakeShared`.
class GraphVariable : public Tracked {
public:
    static void Describe(TypeBuilder<GraphVariable> type);
    GraphVariable() = default;
    /// The value's type becomes the variable's.
    GraphVariable(std::string name, const Any& value) : _name(std::move(name)), _value(value) {}

    const std::string& Name() const { return _name; }
    Type ValueType() const { return _value.GetType(); }
    const Any& Value() const { return _value; }

    /// Does nothing while the variable is locked. Throws an `InvalidCastError`, and keeps the old
    /// value, when the new one does not fit.
    void SetValue(const Any& value);
    /// The same for a value of the variable's own type, which the lock does not hold back.
    void SetTypedValue(const Any& value);
    /// Raises nothing.
    void SetSilently(const Any& value);

    bool IsLocked() const { return _isLocked; }
    void SetIsLocked(bool locked) { _isLocked = locked; }

    /// Raised after a write that really changed the value.
    Event<> onValueChanged;

private:
    std::string _name;
    Any _value;
    bool _isLocked = false;
};

/// Variables by name, in the order in which they were added.
class GraphVariables {
public:
    static void Describe(TypeBuilder<GraphVariables> type);

    /// Nothing when there is none.
    Shared<GraphVariable> Find(const std::string& name) const;
    /// Yields the variable that has the name already, if it has that type. Throws if it has
    /// another.
    Shared<GraphVariable> Add(const std::string& name, Type type);
    void Remove(const std::string& name) { _variables.Remove(name); }
    /// Adds a copy of each of the others that is missing here.
    void AddMissing(const GraphVariables& others);

    auto begin() const { return _variables.begin(); }
    auto end() const { return _variables.end(); }
    std::vector<std::string> Names() const;

private:
    static void Read(const Json& json, GraphVariables& variables, ValueReader& reader);

    OrderedMap<std::string, Shared<GraphVariable>> _variables;
};

}  // namespace QZ::Vorlund::Engine
