#pragma once

#include "app/Namespace.h"

namespace QZ::App {

/// Loads all the content and reads all the replays in a folder, without running any of it. Gives
/// every mistake, each with its file.
std::vector<std::string> CheckContent(const TypeRegistry& types, const std::string& folder);

}  // namespace QZ::App
