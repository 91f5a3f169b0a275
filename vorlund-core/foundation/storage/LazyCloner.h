#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Deep copies by description. Engine objects are shared, never duplicated, and listeners are not
/// copied. A value that contains itself is an error.
namespace LazyCloner {

Any CloneRecursively(const Any& value);
/// Overwrites the target's fields of `type`, a class of both objects.
void CopyEngineObject(const Ref<Object>& source, const Ref<Object>& target, Type type);

}  // namespace LazyCloner

}  // namespace QZ::Vorlund::Core
