#include "vorlund-core/foundation/attributes/CombinablePropertyAttribute.h"

namespace QZ::Vorlund::Core {

void CombinablePropertyAttribute::Init(const FieldInfo& field, std::vector<Ref<Object>> edited) {
    _fieldInfo = &field;
    _targets = std::move(edited);
    _isInitialized = true;
}

const FieldInfo* CombinablePropertyAttribute::fieldInfo() const {
    CheckInitialized();
    return _fieldInfo;
}

const std::vector<Ref<Object>>& CombinablePropertyAttribute::targets() const {
    CheckInitialized();
    return _targets;
}

void CombinablePropertyAttribute::CheckInitialized() const {
    if (_isInitialized) return;
    Log::Error(
        "CombinablePropertyAttribute needed fieldInfo but was not initialized. Did you call "
        "Init()?");
}

}  // namespace QZ::Vorlund::Core
