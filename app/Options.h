#pragma once

#include "app/Namespace.h"

namespace QZ::App {

struct Options {
    std::string content;
    /// Without one, what is saved lasts only as long as the run.
    std::string saveFolder;
    /// The save folder is the user's data folder, as no option named one.
    bool savesInDataFolder = false;
    std::optional<std::uint64_t> seed;
    std::string replay;
    bool headless = false;
    bool check = false;
    bool gizmos = false;
};

/// Reads the command line over `options`. Yields an exit status instead when there is nothing more
/// to do: it has printed the help, or what is wrong.
std::optional<int> ParseOptions(int count, const char* const* arguments, Options& options);

}  // namespace QZ::App
