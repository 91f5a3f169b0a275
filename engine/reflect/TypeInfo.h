#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <typeinfo>

#include "engine/object/Shared.h"

namespace QZ::Vorlund::Engine {

struct ClassInfo;

enum class TypeKind {
    Bool,
    Integer,
    Real,
    Enum,
    Text,
    /// A class or an interface; what is known of it is what its `Describe` says.
    Record,
    Ref,
    Shared,
    /// A vector or an ordered set.
    List,
    Map,
    Any,
};

struct Enumerator {
    std::string_view name;
    long long value = 0;
};

/// How a value is made, ended and copied in untyped storage.
struct ValueOperations {
    void (*construct)(void* storage);
    void (*destroy)(void* value);
    void (*assign)(void* to, const void* from);
};

/// How a list, a set or a map is walked and filled.
struct ContainerOperations {
    std::size_t (*size)(const void* container);
    void (*clear)(void* container);
    /// The element at a position; for a map, the value.
    const void* (*at)(const void* container, std::size_t position);
    /// Maps only.
    const void* (*keyAt)(const void* container, std::size_t position);
    /// A vector takes no key, and returns a new last element. A set takes the element as its key,
    /// and returns null. A map returns the value under the key, added if need be.
    void* (*insert)(void* container, const void* key);
    bool isSet = false;
};

/// What the compiler knows of one type: constant data, one for each type. Read it through `Type`.
struct TypeInfo {
    TypeKind kind = TypeKind::Record;
    const std::type_info* id = nullptr;
    std::size_t size = 0;
    bool isSigned = false;
    bool isAbstract = false;
    bool isTracked = false;

    /// Null for polymorphic classes, which are never held as untyped values.
    const ValueOperations* value = nullptr;
    const ContainerOperations* container = nullptr;
    /// What a reference points to, or a container holds.
    TypeInfo* element = nullptr;
    TypeInfo* key = nullptr;

    std::span<const Enumerator> (*enumerators)() = nullptr;
    void (*describe)(ClassInfo&) = nullptr;
    /// A polymorphic type's view of a tracked object; null when the object is none.
    void* (*cast)(Tracked*) = nullptr;
    /// A `Shared<T>` of a new `T`, where one can be made without arguments. Given the type
    /// itself, so that a type built at run time can tell its value what it holds.
    SharedBase (*makeShared)(const TypeInfo& self) = nullptr;
    /// Only for a type built at run time, whose C++ class serves several types: whether a value
    /// of that class is of this one.
    bool (*fits)(const TypeInfo& self, const void* value) = nullptr;

    /// Filled on first use.
    ClassInfo* members = nullptr;
};

}  // namespace QZ::Vorlund::Engine
