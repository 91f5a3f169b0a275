#pragma once

#include "vorlund-core/Namespace.h"

/// Which values count as equal when a variable looks for a change. Membership is by exact type.
namespace QZ::Vorlund::Core::TypeUtility {

bool IsNumericType(Type type);
/// `int`, `float`, `double` and `bool`.
bool IsSingleCalculationType(Type type);
/// The float vectors and the quaternion.
bool IsVectorType(Type type);

/// Exact. False for anything but a single-calculation type.
bool EvaluateNumberEqualityKnownType(const Any& value1, const Any& value2, Type type);
/// Within the tolerance of `ApproximatelyEqual`. False for anything but a vector type.
bool EvaluateVectorEqualityKnownType(const Any& value1, const Any& value2, Type type);

/// The registered types that are a `base`, in the order of their registration.
std::vector<Type> GetAllTypesFromBaseType(Type base);
template <class T>
std::vector<Type> GetAllTypesFromBaseType() {
    return GetAllTypesFromBaseType(TypeOf<T>());
}

}  // namespace QZ::Vorlund::Core::TypeUtility
