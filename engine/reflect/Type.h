#pragma once

#include <string>
#include <vector>

#include "engine/reflect/TypeInfo.h"

namespace QZ::Vorlund::Engine {

struct FieldInfo;
struct MethodInfo;

/// A type at run time; see `TypeOf<T>()`. Cheap to copy. A default one is no type and tests false.
class Type {
public:
    constexpr Type() = default;
    constexpr Type(TypeInfo* info) : _info(info) {}

    explicit operator bool() const { return _info; }
    bool operator==(const Type&) const = default;

    /// As content spells it: "float", "Vector3", "List<GameObject>". A `Ref<T>` or a `Shared<T>`
    /// goes by the name of `T`.
    const std::string& Name() const;
    TypeKind Kind() const { return Info().kind; }
    const TypeInfo& Info() const {
        if (!_info) ThrowNullReference(typeid(Type*), false);
        return *_info;
    }
    /// What a reference points to, or a container holds.
    Type Element() const { return Info().element; }
    Type Key() const { return Info().key; }

    /// A `Ref` or a `Shared`: a value that can be absent.
    bool IsReference() const { return Kind() == TypeKind::Ref || Kind() == TypeKind::Shared; }
    /// Looks through a reference at the class that it points to.
    bool IsAbstract() const { return Pointee().Info().isAbstract; }
    Type Pointee() const { return IsReference() ? Element() : *this; }

    /// What the class's `Describe` says, with all that it inherits.
    const ClassInfo& Members() const;
    const std::vector<FieldInfo>& Fields() const;
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    /// True for the class itself, its bases and the interfaces that it declares.
    bool IsA(Type base) const;
    /// An attribute of the class itself, or else of its nearest base; null when there is none.
    template <class A>
    const A* FindAttribute() const {
        return static_cast<const A*>(FindAttribute(typeid(A)));
    }

    /// The class of a shared value or a tracked object, which must have been registered or made
    /// through `CreatableType`; no type otherwise.
    static Type OfInstance(const std::type_info& id);

    // The rest works on untyped storage that holds a value of this type.

    /// Member by member and exact; references compare by identity.
    bool Equal(const void* a, const void* b) const;
    /// For integers and enumerations. A write is false, and does nothing, when out of range.
    long long ReadInteger(const void* value) const;
    bool WriteInteger(void* value, long long number) const;
    /// For references: points `value` at the target; false when that is of no fitting class.
    bool WriteRef(void* value, Tracked* target) const;
    bool WriteShared(void* value, const SharedBase& target) const;
    /// For a `Shared<T>`: a new `T`; empty when none can be made without arguments.
    SharedBase NewShared() const {
        return Info().makeShared ? _info->makeShared(*_info) : SharedBase();
    }

private:
    const void* FindAttribute(const std::type_info& id) const;

    TypeInfo* _info = nullptr;
};

}  // namespace QZ::Vorlund::Engine

template <>
struct std::hash<QZ::Vorlund::Engine::Type> {
    std::size_t operator()(QZ::Vorlund::Engine::Type type) const noexcept {
        return type ? reinterpret_cast<std::size_t>(&type.Info()) : 0;
    }
};
