/*
 * Decides whether a graph may connect two types, and carries values across. `CanConvert` judges by
 * types alone and allows what might work, so `Convert` can still fail on the actual value.
 */
#include "engine/graph/Conversion.h"

namespace QZ::Vorlund::Engine {

namespace {

bool IsInterface(Type type) {
    return type.Info().cast && !type.Info().isTracked;
}

/// A class need not declare its interfaces, and its subclasses may add more.
bool MayImplement(Type type, Type interface) {
    return IsInterface(interface) && type.Info().cast && type != TypeOf<GameObject>();
}

}  // namespace

bool CanConvert(Type from, Type to) {
    if (from == to || from.Kind() == TypeKind::Any || to.Kind() == TypeKind::Any) return true;
    // An int goes to a float, but a float does not go to an int.
    if (from == TypeOf<int>()) return to == TypeOf<float>();
    if (!from.IsReference() || !to.IsReference()) return false;
    if (from.Kind() == TypeKind::Ref && to.Kind() == TypeKind::Shared) return false;
    const Type source = from.Element(), target = to.Element();
    // Both directions count: a reference to a base class may hold the derived object that is
    // wanted, which shows only when the value arrives.
    return source.IsA(target) || target.IsA(source) || MayImplement(source, target) ||
           MayImplement(target, source);
}

void Convert(const Any& value, Type type, void* storage) {
    if (value.GetType() == TypeOf<int>() && type == TypeOf<float>()) {
        *static_cast<float*>(storage) = static_cast<float>(value.As<int>());
    } else {
        value.CopyTo(type, storage);
    }
}

Any Converted(const Any& value, Type type) {
    // Where any type will do, the value keeps its own.
    if (type == value.GetType() || type.Kind() == TypeKind::Any) return value;
    Any result(type, nullptr);
    Convert(value, type, result.Data());
    return result;
}

}  // namespace QZ::Vorlund::Engine
