#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// Whether a graph may pass values of one type where another is wanted: the same type, an integer
/// as a float, and references to classes that one object could belong to.
bool CanConvert(Type from, Type to);

/// Writes the value into storage of `type`. Throws an `InvalidCastError` when it does not fit.
void Convert(const Any& value, Type type, void* storage);
Any Converted(const Any& value, Type type);

}  // namespace QZ::Vorlund::Engine
