#pragma once

#include "app/Namespace.h"

namespace QZ::App {

/// Loads all of the current world's content and prints every mistake; false if there is one.
bool CheckContent();

}  // namespace QZ::App
