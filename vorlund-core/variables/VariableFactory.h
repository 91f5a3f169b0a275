#pragma once

#include "vorlund-core/variables/GraphVariableAdapter.h"
#include "vorlund-core/variables/VariableClasses.h"

namespace QZ::Vorlund::Core {

/// The variable class that keys and blackboards choose for the value type `T`.
template <class T>
struct PreconfiguredVariable : std::type_identity<CustomVariable<T>> {};
template <class T>
struct PreconfiguredVariable<Shared<T>> : std::type_identity<ClassVariable<Shared<T>>> {};
template <std::derived_from<Object> T>
struct PreconfiguredVariable<Ref<T>> : std::type_identity<EngineObjectVariable<Ref<T>>> {};

// A text has no identity apart from its content, so its variable changes only when the content
// does: one might expect a text variable to tell two equal texts apart, but nothing here can.
// clang-format off
template <> struct PreconfiguredVariable<bool> { using type = BoolVariable; };
template <> struct PreconfiguredVariable<int> { using type = IntVariable; };
template <> struct PreconfiguredVariable<float> { using type = FloatVariable; };
template <> struct PreconfiguredVariable<double> { using type = DoubleVariable; };
template <> struct PreconfiguredVariable<std::string> { using type = ClassVariable<std::string>; };
template <> struct PreconfiguredVariable<Vector2> { using type = Vector2Variable; };
template <> struct PreconfiguredVariable<Vector3> { using type = Vector3Variable; };
template <> struct PreconfiguredVariable<Quaternion> { using type = QuaternionVariable; };
template <> struct PreconfiguredVariable<SharedList<Ref<GameObject>>> { using type = GameObjectListVariable; };
// clang-format on

/// The same choice at run time. Throws `std::invalid_argument` for a value type that neither a key
/// class nor `RegisterValueTypes` has made known.
Type SelectPreconfiguredType(Type valueType);
/// A new variable of that class, with the default value.
Shared<CustomVariable<>> CreateVariableOfType(Type valueType);
/// What `IVariable::VariableType` says of a variable of that class. Throws as the others do.
Type SelectVariableType(Type valueType);

void EnrolVariableClass(Type valueType, Type variableClass, Type variableType);

/// Makes the variable class of `T` known to `SelectPreconfiguredType`, and returns it.
template <class T>
Type EnrolVariableClass() {
    const Type variableClass = CreatableType<typename PreconfiguredVariable<T>::type>();
    EnrolVariableClass(TypeOf<T>(), variableClass, TypeOf<CustomVariable<T>>());
    EnrolGraphVariableAdapter(TypeOf<T>(), &GraphVariableAdapter<T>::Make);
    return variableClass;
}

/// Registers value types that have no key class, together with their variable classes.
template <class... Ts>
void RegisterValueTypes(TypeRegistry& types) {
    (types.Add<Ts>().Add(EnrolVariableClass<Ts>()), ...);
}

}  // namespace QZ::Vorlund::Core
