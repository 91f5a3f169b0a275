#pragma once

#include "vorlund-core/foundation/attributes/CombinablePropertyAttribute.h"

namespace QZ::Vorlund::Core {

/// Greys a field out according to the values of other fields.
class DisableIfBase : public CombinablePropertyAttribute, public IPropertyDisabler {
public:
    std::vector<std::string> propertyNames;
    Any testValue;
    bool disableResult;
    bool isAndOperation;

protected:
    /// Throws `std::invalid_argument` unless exactly one value is given, a bool or an enumerator.
    DisableIfBase(const Any& isEqualTo, const Any& isNotEqualTo, bool andOperation,
                  std::vector<std::string> names);
};

struct DisableIf : DisableIfBase {
    DisableIf(std::string name, const Any& isEqualTo, const Any& isNotEqualTo = {})
        : DisableIfBase(isEqualTo, isNotEqualTo, true, {std::move(name)}) {}
};

struct DisableIfAll : DisableIfBase {
    DisableIfAll(std::initializer_list<std::string> names, const Any& isEqualTo,
                 const Any& isNotEqualTo = {})
        : DisableIfBase(isEqualTo, isNotEqualTo, true, names) {}
};

struct DisableIfAny : DisableIfBase {
    DisableIfAny(std::initializer_list<std::string> names, const Any& isEqualTo,
                 const Any& isNotEqualTo = {})
        : DisableIfBase(isEqualTo, isNotEqualTo, false, names) {}
};

}  // namespace QZ::Vorlund::Core
