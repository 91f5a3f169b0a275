#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// An untyped value as a reader sees it: "True", "2.5", "(1, 0, 3)", "Lamp (GameObject)". Empty for
/// no value, and the same in every locale.
std::string ValueText(const Any& value);

}  // namespace QZ::Vorlund::Core
