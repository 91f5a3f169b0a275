#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Deep copies by description, field by field. Engine objects are shared, never duplicated, and
/// listeners are not copied. In a list or a map the first element's type decides for all: numbers
/// and texts are taken over, anything else is copied; a map keeps the very keys of its source. A
/// field without a value stops the copy with "<field> could not be cloned!", and so does a value
/// that contains itself.
namespace LazyCloner {

Any CloneRecursively(const Any& value);
/// Overwrites the target's fields of `type`, a class of both objects.
void CopyEngineObject(const Ref<Object>& source, const Ref<Object>& target, Type type);

}  // namespace LazyCloner

}  // namespace QZ::Vorlund::Core
