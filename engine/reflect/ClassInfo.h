#pragma once

#include "engine/reflect/Type.h"

namespace QZ::Vorlund::Engine {

class Any;
class Json;
class Object;
class ValueReader;

/// Reads a value from content in a form of its own. `function` is the typed hook behind `call`.
struct ReadHook {
    void (*call)(void (*function)(), const Json&, void* value, ValueReader&) = nullptr;
    void (*function)() = nullptr;

    explicit operator bool() const { return call; }
    void operator()(const Json& json, void* value, ValueReader& reader) const {
        call(function, json, value, reader);
    }
};

/// Metadata of any type, attached to a class or a field.
struct Attributes {
    const void* Find(const std::type_info& id) const;
    template <class A>
    const A* Find() const {
        return static_cast<const A*>(Find(typeid(A)));
    }

    std::vector<SharedBase> values;
};

struct FieldInfo {
    /// Where the field's value is, given the address of the whole object.
    void* In(void* object) const { return static_cast<char*>(object) + offset; }
    const void* In(const void* object) const { return In(const_cast<void*>(object)); }

    std::string_view name;
    Type type;
    std::ptrdiff_t offset = 0;
    ReadHook read;
    /// For a field pair, the names of the JSON text and of the object list that store the member.
    std::string pairJson;
    std::string pairObjects;
    Attributes attributes;
};

struct MethodInfo {
    /// `object` is the address of the whole object. The arguments must fit `parameters`.
    Any Invoke(void* object, std::span<const Any> arguments) const;

    std::string_view name;
    /// No type for a method that returns nothing.
    Type result;
    std::vector<Type> parameters;
    std::ptrdiff_t offset = 0;
    std::uintptr_t pointer[2] = {};
    Any (*call)(const MethodInfo&, void* self, const Any* arguments) = nullptr;
};

/// What a class says of itself. Inherited members come first, with offsets into this class.
struct ClassInfo {
    void Inherit(Type from, std::ptrdiff_t offset);
    /// Takes the fields that `from` describes, for a member of that class at `offset`.
    void Embed(Type from, std::ptrdiff_t offset);
    void AddField(std::string_view fieldName, Type type, std::ptrdiff_t offset);
    void RemoveField(std::string_view fieldName);
    void MakePair(std::string_view json, std::string_view objects);
    void AddInjected(Type type, std::ptrdiff_t offset);

    std::string name;
    Type base;
    std::vector<Type> interfaces;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<FieldInfo> injectedFields;
    std::vector<MethodInfo> injectedMethods;
    Attributes attributes;
    int scriptOrder = 0;

    /// Written as a list of its fields' values.
    bool positional = false;
    /// The field that content sets when it gives anything but a JSON object.
    std::string_view shorthand;
    ReadHook read;

    /// Types that are registered along with this one.
    std::vector<Type (*)()> companions;

    // Set by `CreatableType`.
    Object* (*createObject)() = nullptr;
    SharedBase (*createShared)() = nullptr;
    /// How a variable holds one: a `Ref` to an engine object, a `Shared` of a polymorphic class.
    Type heldAs;
};

/// Files a class under its C++ type, for `Type::OfInstance`, and returns its record to complete.
ClassInfo& EnrolClass(Type type);

}  // namespace QZ::Vorlund::Engine
