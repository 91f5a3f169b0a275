#pragma once

#include "engine/reflect/MemberPointers.h"

namespace QZ::Vorlund::Engine {

template <class T>
Type CreatableType();

/// What a class's `static void Describe(TypeBuilder<T>)` is given. Name the base first. A class
/// with nothing to add needs no `Describe`. Names must be literals: they are not copied.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ClassInfo& members) : _members(members) {}

    template <class B>
    TypeBuilder& Base() {
        _members.Inherit(TypeOf<B>(), Reflection::OffsetOfBase<T, B>());
        return *this;
    }
    /// Only `Type::IsA` needs this: references and lookups find interfaces by themselves.
    template <class I>
    TypeBuilder& Implements() {
        static_assert(std::is_base_of_v<I, T>);
        _members.interfaces.push_back(TypeOf<I>());
        return *this;
    }

    /// A member that content sets, and that copies and the serializer carry.
    template <class V, class C>
    TypeBuilder& Field(std::string_view name, V C::*member) {
        _members.AddField(name, TypeOf<V>(), Reflection::OffsetOf<T>(member));
        return *this;
    }
    /// The fields that a member's own class describes, given and copied as if they were this
    /// class's: the member is a part of it, and none of the member's operations become its own.
    template <class V, class C>
    TypeBuilder& FieldsOf(V C::*member) {
        _members.Embed(TypeOf<V>(), Reflection::OffsetOf<T>(member));
        return *this;
    }
    /// A field that content gives in a form of its own.
    template <class V, class C>
    TypeBuilder& Field(std::string_view name, V C::*member,
                       void (*read)(const Json&, V&, ValueReader&)) {
        Field(name, member)._members.fields.back().read = Reflection::HookOf(read);
        return *this;
    }
    /// A field that the serializer stores as a JSON text and its object list, by default under
    /// `_serializedJson_X` and `_serializedObject_X`. Content gives it like any other field.
    template <class V, class C>
    TypeBuilder& FieldPair(std::string_view name, V C::*member, std::string_view json = {},
                           std::string_view objects = {}) {
        return Field(name, member).AsPair(json, objects);
    }
    /// An inherited field that this class neither takes from content nor stores.
    TypeBuilder& Without(std::string_view name) {
        _members.RemoveField(name);
        return *this;
    }
    /// Makes the field described last such a pair.
    TypeBuilder& AsPair(std::string_view json = {}, std::string_view objects = {}) {
        _members.MakePair(json, objects);
        return *this;
    }
    /// Attaches metadata to the field described last.
    template <class A>
    TypeBuilder& With(A attribute) {
        _members.fields.back().attributes.values.push_back(MakeShared<A>(std::move(attribute)));
        return *this;
    }
    template <class A>
    TypeBuilder& Attribute(A attribute) {
        _members.attributes.values.push_back(MakeShared<A>(std::move(attribute)));
        return *this;
    }

    /// A method that content can bind to an `EngineEvent`, or call from a graph.
    template <class M>
    TypeBuilder& Method(std::string_view name, M method) {
        _members.methods.push_back(Reflection::MethodOf<T>(name, method));
        return *this;
    }

    /// A reference that the injection container fills.
    template <class V, class C>
    TypeBuilder& Inject(Ref<V> C::*member) {
        _members.AddInjected(TypeOf<Ref<V>>(), Reflection::OffsetOf<T>(member));
        return *this;
    }
    /// A method that the container calls, with services for its parameters, after the fields.
    template <class M>
    TypeBuilder& InjectMethod(M method) {
        _members.injectedMethods.push_back(Reflection::MethodOf<T>("injection method", method));
        return *this;
    }

    /// Components with a lower order get each engine callback earlier. The default is 0.
    TypeBuilder& RunsAt(int scriptOrder) {
        _members.scriptOrder = scriptOrder;
        return *this;
    }
    /// Written as `[x, y, z]`: the values of its fields, in order.
    TypeBuilder& Positional() {
        _members.positional = true;
        return *this;
    }
    /// Content may give just this field's value in place of a whole JSON object.
    TypeBuilder& Shorthand(std::string_view field) {
        _members.shorthand = field;
        return *this;
    }
    /// Content gives every value of this type in a form of its own.
    TypeBuilder& ReadWith(void (*read)(const Json&, T&, ValueReader&)) {
        _members.read = Reflection::HookOf(read);
        return *this;
    }
    /// Registers another class or value type wherever this class is registered.
    template <class U>
    TypeBuilder& Brings() {
        _members.companions.push_back(&CreatableType<U>);
        return *this;
    }

private:
    ClassInfo& _members;
};

namespace Reflection {

template <class B>
B* Describer(void (*)(TypeBuilder<B>));

/// A type that cannot have a member `Describe` has a free one, declared beside the type.
template <class T>
void DescribeClass(ClassInfo& members) {
    TypeBuilder<T> type(members);
    if constexpr (requires { T::Describe(type); }) {
        T::Describe(type);
    } else if constexpr (requires { Describer(&T::Describe); }) {
        type.template Base<std::remove_pointer_t<decltype(Describer(&T::Describe))>>();
    } else if constexpr (requires { Describe(type); }) {
        Describe(type);
    }
}

template <class T>
Type MakeCreatable() {
    ClassInfo& members = EnrolClass(TypeOf<T>());
    // What a class `Brings` here is not compiled by the files that only refer to the class.
    if constexpr (requires { T::DescribeCompanions(TypeBuilder<T>(members)); }) {
        T::DescribeCompanions(TypeBuilder<T>(members));
    }
    if constexpr (std::is_base_of_v<Object, T>) {
        members.heldAs = TypeOf<Ref<T>>();
        if constexpr (std::is_default_constructible_v<T>) {
            members.createObject = []() -> Object* { return new T(); };
        }
    } else if constexpr (std::is_polymorphic_v<T> && std::is_default_constructible_v<T>) {
        members.heldAs = TypeOf<Shared<T>>();
        members.createShared = &MakeBlank<T>;
    } else if constexpr (std::is_polymorphic_v<T>) {
        members.heldAs = TypeOf<Ref<T>>();
    }
    return TypeOf<T>();
}

}  // namespace Reflection

/// `TypeOf<T>()`, completed with the means to make a `T`. Apart, so that only the files that make
/// or register a class compile its constructor.
template <class T>
Type CreatableType() {
    static const Type type = Reflection::MakeCreatable<T>();
    return type;
}

}  // namespace QZ::Vorlund::Engine

// The free descriptions of the math types must be visible wherever their types are asked for.
#include "engine/reflect/MathDescriptions.h"
