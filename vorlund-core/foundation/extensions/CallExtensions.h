/*
 * Small helpers for callbacks: negation as a function, and a call that does nothing when the
 * listener is empty.
 */
#pragma once

#include "engine/object/Delegate.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

namespace KBooleanExtensions {
inline bool Not(bool flag) {
    return !flag;
}
}  // namespace KBooleanExtensions

namespace KEngineActionExtension {

// The argument types are taken from the listener alone, so a call may pass an int where the
// listener wants a float.
template <class... Args>
void SafeInvoke(const Listener<Args...>& callback, const std::type_identity_t<Args>&... arguments) {
    if (callback) callback(arguments...);
}

}  // namespace KEngineActionExtension

}  // namespace QZ::Vorlund::Core
