#include "vorlund-core/foundation/attributes/DisableIf.h"

namespace QZ::Vorlund::Core {

DisableIfBase::DisableIfBase(const Any& isEqualTo, const Any& isNotEqualTo, bool andOperation,
                             std::vector<std::string> names)
    : propertyNames(std::move(names)),
      testValue(isEqualTo.IsNull() ? isNotEqualTo : isEqualTo),
      disableResult(!isEqualTo.IsNull()),
      isAndOperation(andOperation) {
    if (isEqualTo.IsNull() == isNotEqualTo.IsNull()) {
        throw std::invalid_argument("Must specify exactly one of 'equalTo' or 'notEqualTo'.");
    }
    const TypeKind kind = testValue.GetType().Kind();
    if (kind != TypeKind::Bool && kind != TypeKind::Enum) {
        throw std::invalid_argument(
            "Only values of bool or Enum are allowed in comparisons using DisableIf.");
    }
}

}  // namespace QZ::Vorlund::Core
