#pragma once

#include "vorlund-core/foundation/collections/Pair.h"
#include "vorlund-core/variables/GraphVariableAdapter.h"

namespace QZ::Vorlund::Core {

template <class... T>
class CustomVariable;
template <class T>
class ClassVariable;
template <class T>
class EngineObjectVariable;
class BoolVariable;
class IntVariable;
class FloatVariable;
class DoubleVariable;
class Vector2Variable;
class Vector3Variable;
class QuaternionVariable;
class GameObjectListVariable;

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

/// What the class chosen for one value type says of itself, so that a world knows its variables
/// from the classes that its registry holds (`VariableFactory.h`).
struct VariableClassInfo {
    Type valueType;
    /// The class made for the value type.
    Type made;
    /// What `IVariable::VariableType` says of a variable of that class.
    Type reported;
    /// Shows a graph's variable of the value type as one of the framework's.
    Var<> (*adapt)(const Shared<GraphVariable>&);
};

}  // namespace QZ::Vorlund::Core
