#include "app/tests/support/Command.h"

#include <sys/wait.h>

#include <filesystem>

#include "engine/tests/support/TemporaryFolder.h"

namespace QZ::App {

namespace {

CommandResult Run(const std::string& script, const std::string& wrapper) {
    auto game = std::filesystem::read_symlink("/proc/self/exe").replace_filename("zyrelstorm");
    const TemporaryFolder folder;
#ifdef VORLUND_EMULATOR
    // A program built for another machine runs under the emulator that runs these tests.
    folder.Write("zyrelstorm",
                 fmt::format("exec {} '{}' \"$@\"\n", VORLUND_EMULATOR, game.string()));
    game = std::filesystem::path(folder.Path()) / "zyrelstorm";
    std::filesystem::permissions(game, std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
#endif
    folder.Write("script", fmt::format("game='{}'\n{}\n", game.string(), script));
    const int status = std::system(
        fmt::format("{0} sh '{1}/script' >'{1}/output' 2>&1", wrapper, folder.Path()).c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.Read("output")};
}

}  // namespace

CommandResult RunScript(const std::string& script) {
    return Run(script, "");
}

CommandResult RunInWindow(const std::string& arguments, const std::string& actions) {
    // The desktop's libraries keep memory to the end, which a leak check would blame on the game.
    return Run(fmt::format(R"(
        export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
        "$game" {} &
        timeout 60 xdotool search --sync --onlyvisible --name Zyrelstorm {}
        wait $!)",
                           arguments, actions),
               "xvfb-run -a -s '-screen 0 1280x1024x24 -noreset'");
}

}  // namespace QZ::App
