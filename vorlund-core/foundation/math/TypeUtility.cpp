/*
 * Sorts types into numeric, single-calculation and vector groups by looking them up in fixed
 * tables, and compares two wrapped values by the rule of their group. The caller passes the type
 * along with the values, and both comparisons check it first. The type search walks the current
 * world's registry instead of the tables.
 */
#include "vorlund-core/foundation/math/TypeUtility.h"

namespace QZ::Vorlund::Core::TypeUtility {

namespace {

constexpr Type NumericTypes[] = {
    TypeOf<long double>(),  TypeOf<std::uint8_t>(),  TypeOf<std::int8_t>(),
    TypeOf<std::int16_t>(), TypeOf<std::uint16_t>(), TypeOf<int>(),
    TypeOf<float>(),        TypeOf<double>(),        TypeOf<bool>()};
// A shorter list than NumericTypes: two equal std::uint8_t values are numeric, yet
// EvaluateNumberEqualityKnownType answers false for them.
constexpr Type SingleCalculationTypes[] = {TypeOf<int>(), TypeOf<float>(), TypeOf<double>(),
                                           TypeOf<bool>()};
constexpr Type VectorTypes[] = {TypeOf<Vector2>(), TypeOf<Vector3>(), TypeOf<Vector4>(),
                                TypeOf<Quaternion>()};

template <class T>
bool CloseAs(const Any& value1, const Any& value2, Type type) {
    // The type test must come first, since it keeps As<T> from being reached for another type.
    return type == TypeOf<T>() && ApproximatelyEqual(value1.As<T>(), value2.As<T>());
}

}  // namespace

bool IsNumericType(Type type) {
    return std::ranges::count(NumericTypes, type) > 0;
}

bool IsSingleCalculationType(Type type) {
    return std::ranges::count(SingleCalculationTypes, type) > 0;
}

bool IsVectorType(Type type) {
    return std::ranges::count(VectorTypes, type) > 0;
}

bool EvaluateNumberEqualityKnownType(const Any& value1, const Any& value2, Type type) {
    return IsSingleCalculationType(type) && value1 == value2;
}

bool EvaluateVectorEqualityKnownType(const Any& value1, const Any& value2, Type type) {
    // At most one of the four can match the type, so their order does not affect the result.
    return CloseAs<Vector3>(value1, value2, type) || CloseAs<Vector2>(value1, value2, type) ||
           CloseAs<Quaternion>(value1, value2, type) || CloseAs<Vector4>(value1, value2, type);
}

std::vector<Type> GetAllTypesFromBaseType(Type base) {
    const TypeRegistry& types = World::Current().Types();
    std::vector<Type> found;
    for (const std::string& name : types.Names()) {
        if (const Type type = types.Find(name); type.IsA(base)) found.push_back(type);
    }
    return found;
}

}  // namespace QZ::Vorlund::Core::TypeUtility
