#pragma once

#include "app/Namespace.h"

namespace QZ::App {

/// Loads all the content and reads all the replays in a folder, and prints every mistake; false if
/// there is one.
bool CheckContent(const TypeRegistry& types, const std::string& folder);

}  // namespace QZ::App
