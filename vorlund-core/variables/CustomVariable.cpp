/*
 * Implements the untyped side of variables, which reaches the value through a storage pointer and
 * a runtime type. Boxed access, locking, key assignment and change detection therefore work
 * without knowing the value's C++ type.
 */
#include "vorlund-core/variables/CustomVariable.h"

#include "vorlund-core/foundation/math/TypeUtility.h"
#include "vorlund-core/variables/CustomVariableKey.h"
#include "vorlund-core/variables/VariablePseudo.h"

namespace QZ::Vorlund::Core {

void CustomVariable<>::Describe(TypeBuilder<CustomVariable> type) {
    type.Implements<IVariable<>>()
        .Field("_isLocked", &CustomVariable::_isLocked)
        .Field("_isInjectable", &CustomVariable::_isInjectable)
        .Field("_injectFromGlobalBlackboard", &CustomVariable::_injectFromGlobalBlackboard);
}

Any CustomVariable<>::BoxedValue() const {
    return {_valueType, _storage};
}

// Null written to a text variable becomes an empty string. Other values go to CopyTo unchanged.
void CustomVariable<>::SetBoxedValue(const Any& value) {
    const bool noText = value.IsNull() && _valueType.Kind() == TypeKind::Text;
    (noText ? Any("") : value).CopyTo(_valueType, _storage);
}

void CustomVariable<>::SetIsLocked(bool locked) {
    // The new state is stored before the event, so listeners see it, and setting the same state
    // again raises nothing.
    if (std::exchange(_isLocked, locked) != locked) _onVariableLockChanged.Raise(Self());
}

// A key asset wins over the pseudo key, which is created on first need and then kept, so later
// calls return the same one.
KeyRef CustomVariable<>::AssignedKey() {
    if (CustomKey) return CustomKey;
    if (!PseudoKey) PseudoKey = MakeShared<VariablePseudo>();
    return PseudoKey;
}

// Fills only the field that matches the kind of key. Assigning a pseudo key leaves an existing
// CustomKey in place, and AssignedKey still returns that one.
void CustomVariable<>::SetAssignedKey(const KeyRef& key) {
    if (const auto asset = key.As<CustomVariableKey<>>()) CustomKey = asset;
    if (const auto pseudo = key.As<VariablePseudo>()) PseudoKey = SharedFrom(pseudo.Get());
}

// Numbers and vectors have their own comparisons; other types use the equality of their runtime
// type.
bool CustomVariable<>::ValuesDiffer(const void* oldValue, const void* newValue) const {
    using namespace TypeUtility;
    const Type type = _valueType;
    if (IsSingleCalculationType(type)) {
        return !EvaluateNumberEqualityKnownType({type, oldValue}, {type, newValue}, type);
    }
    if (IsVectorType(type)) {
        return !EvaluateVectorEqualityKnownType({type, oldValue}, {type, newValue}, type);
    }
    return !type.Equal(oldValue, newValue);
}

}  // namespace QZ::Vorlund::Core
