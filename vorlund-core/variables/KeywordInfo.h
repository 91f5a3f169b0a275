#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

class GenericKey;

/// One `keyword=value` of a variable key's prefix.
struct KeywordInfo {
    static void Describe(TypeBuilder<KeywordInfo> type);

    bool UseKeyForValue() const { return _useKeyForValue; }
    /// A key that is not set counts as an empty text.
    std::string ToString() const;

    Ref<GenericKey> Key;
    std::string StringValue;
    Ref<GenericKey> ObjectValue;

private:
    bool _useKeyForValue = false;
};

}  // namespace QZ::Vorlund::Core
