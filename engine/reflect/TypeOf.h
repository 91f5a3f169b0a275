/*
 * Works out a `TypeInfo` for each C++ type at compile time, and `TypeOf` hands out its address.
 * There is one such object for each type, so comparing addresses compares types. `Examine` sorts
 * the type by what the compiler knows of it and links element and key types by address.
 * Descriptions are not run here: only a pointer to `DescribeClass` is stored, which
 * `Type::Members` calls later.
 */
#pragma once

#include <new>

#include "engine/object/OrderedMap.h"
#include "engine/object/OrderedSet.h"
#include "engine/reflect/ContainerOperations.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/Type.h"

namespace QZ::Vorlund::Engine {

class Any;

namespace Reflection {

/// Runs the class's `Describe`; defined with `TypeBuilder`.
template <class T>
void DescribeClass(ClassInfo& members);

// `construct` needs raw storage of the right size and alignment, and `destroy` ends the value
// without freeing that storage. `assign` needs a live value on both sides.
template <class T>
inline constexpr ValueOperations valueOperations = {
    [](void* storage) { ::new (storage) T(); }, [](void* value) { static_cast<T*>(value)->~T(); },
    [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); }};

template <class T>
void* CastTo(Tracked* target) {
    // The dynamic cast also reaches an interface that is unrelated to `Tracked` but implemented by
    // the same object. It gives null when there is none, or when `target` is null.
    return dynamic_cast<T*>(target);
}

template <class T>
SharedBase MakeBlank() {
    return MakeShared<T>();
}

// Ignores its argument, which is there only to match the signature of `TypeInfo::makeShared`.
template <class T>
SharedBase MakeBlankOfType(const TypeInfo&) {
    return MakeShared<T>();
}

template <class T>
struct InfoOf {
    static TypeInfo info;
};

template <class T>
constexpr TypeInfo Examine() {
    TypeInfo info{.id = &typeid(T), .size = sizeof(T)};
    if constexpr (RefType<T>) {
        info.kind = TypeKind::Ref;
        // One set of operations on the common base serves references to every class.
        info.value = &valueOperations<RefBase>;
        info.element = &InfoOf<typename T::Element>::info;
    } else if constexpr (SharedType<T>) {
        using Element = typename T::Element;
        info.kind = TypeKind::Shared;
        info.value = &valueOperations<SharedBase>;
        info.element = &InfoOf<Element>::info;
        if constexpr (std::is_default_constructible_v<Element>) {
            info.makeShared = &MakeBlankOfType<Element>;
        }
    } else if constexpr (std::is_polymorphic_v<T>) {
        // `value` stays null and `kind` stays `Record` for these classes.
        info.isAbstract = std::is_abstract_v<T>;
        info.isTracked = std::is_base_of_v<Tracked, T>;
        info.cast = &CastTo<T>;
        info.describe = &DescribeClass<T>;
    } else {
        // A type that fails either test keeps a null `value`, but is still sorted below.
        if constexpr (std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>) {
            info.value = &valueOperations<T>;
        }
        if constexpr (std::is_arithmetic_v<T>) {
            // `bool` counts as integral too, so it must be asked for first.
            info.kind = std::is_same_v<T, bool> ? TypeKind::Bool
                        : std::is_integral_v<T> ? TypeKind::Integer
                                                : TypeKind::Real;
            info.isSigned = std::is_signed_v<T>;
        } else if constexpr (std::is_enum_v<T>) {
            info.kind = TypeKind::Enum;
            info.isSigned = std::is_signed_v<std::underlying_type_t<T>>;
            info.enumerators = &EnumNames::Of<T>;
        } else if constexpr (std::is_same_v<T, std::string>) {
            info.kind = TypeKind::Text;
        } else if constexpr (std::is_same_v<T, Any>) {
            info.kind = TypeKind::Any;
        } else if constexpr (requires { Container<T>::operations; }) {
            info.kind = TypeKind::List;
            info.container = &Container<T>::operations;
            info.element = &InfoOf<typename Container<T>::Element>::info;
            // Only a container that names a `Key` is a map, with elements as its values. A set
            // names none and stays a `List`, told apart by `isSet`.
            if constexpr (requires { typename Container<T>::Key; }) {
                info.kind = TypeKind::Map;
                info.key = &InfoOf<typename Container<T>::Key>::info;
            }
        } else {
            info.describe = &DescribeClass<T>;
        }
    }
    return info;
}

template <class T>
constinit TypeInfo InfoOf<T>::info = Examine<T>();

}  // namespace Reflection

/// The run-time type of `T`, which must be complete, as must whatever it refers to or holds.
template <class T>
constexpr Type TypeOf() {
    // A parameter declared `const Vector3&` gives the same type as a plain `Vector3`.
    return &Reflection::InfoOf<std::remove_cvref_t<T>>::info;
}

}  // namespace QZ::Vorlund::Engine
