#pragma once

#include "app/Namespace.h"

namespace QZ::App {

struct CommandResult {
    int status = 0;
    /// With what it wrote to its error stream.
    std::string output;
};

/// Runs a shell script, in which `$game` is the program that was built beside the tests.
CommandResult RunScript(const std::string& script);

/// Starts the program with those arguments on a virtual display, gives `actions` to xdotool once
/// its window is up, and waits for it to end. In the actions, `%1` is the window; their
/// further lines are shell commands.
CommandResult RunInWindow(const std::string& arguments, const std::string& actions);

}  // namespace QZ::App
