/*
 * Describes the command line to CLI11 and lets it write straight into the caller's options, so a
 * field whose option is not given keeps the value it came with, such as the content folder set in
 * main.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

namespace QZ::App {

std::optional<int> ParseOptions(int count, const char* const* arguments, Options& options) {
    CLI::App program("Zyrelstorm. Drag with the mouse, as with a finger, to aim.", "zyrelstorm");
    program.add_option("--content", options.content, "Where the game's content is")
        ->option_text("DIR")
        ->check(CLI::ExistingDirectory);
    program
        .add_option("--save-dir", options.saveFolder,
                    "Where progress is kept (default: your data folder; nowhere for a replay)")
        ->option_text("DIR");
    program.add_option("--seed", options.seed, "The seed of all chance")->option_text("N");
    CLI::Option* replay =
        program.add_option("--replay", options.replay, "Play a file of pointer actions, then exit")
            ->option_text("FILE")
            ->check(CLI::ExistingFile);
    // Without a window nobody can play, so there is nothing to run but a replay.
    program
        .add_flag("--headless", options.headless, "Play the replay without a window, at full speed")
        ->needs(replay);
    program.add_flag("--check", options.check, "Report every mistake in the content, then exit");
    program.add_flag("--gizmos", options.gizmos, "Show the components' debug lines");
    try {
        program.parse(count, arguments);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as a ParseError, but with exit code 0. The library's other
        // codes all become 2, which keeps a bad command line apart from a failed run's 1.
        return program.exit(error) == 0 ? 0 : 2;
    }
    return {};
}

}  // namespace QZ::App
