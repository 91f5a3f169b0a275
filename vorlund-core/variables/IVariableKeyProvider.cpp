/*
 * Words a key for messages; the key must not be null.
 */
#include "vorlund-core/variables/IVariableKeyProvider.h"

namespace QZ::Vorlund::Core {

std::string KeyText(const KeyRef& key) {
    const Ref<Object> object = key.As<Object>();
    return object ? object->ToString() : key->VariableID();
}

}  // namespace QZ::Vorlund::Core
