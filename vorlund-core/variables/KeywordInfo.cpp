/*
 * Describes a keyword setting and turns it into text.
 */
#include "vorlund-core/variables/KeywordInfo.h"

#include "vorlund-core/variables/IdentityKeys.h"

namespace QZ::Vorlund::Core {

void KeywordInfo::Describe(TypeBuilder<KeywordInfo> type) {
    type.Field("Key", &KeywordInfo::Key)
        .Field("_useKeyForValue", &KeywordInfo::_useKeyForValue)
        .Field("StringValue", &KeywordInfo::StringValue)
        .Field("ObjectValue", &KeywordInfo::ObjectValue);
}

// Ids `mode` and `fast` give `mode=fast`. With both sides empty the result is still `=`, so
// `UpdateKeywordString` puts a comma after it.
std::string KeywordInfo::ToString() const {
    const auto idOf = [](const Ref<GenericKey>& key) { return key ? key->ID() : ""; };
    return idOf(Key) + "=" + (_useKeyForValue ? idOf(ObjectValue) : StringValue);
}

}  // namespace QZ::Vorlund::Core
