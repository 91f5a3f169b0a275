/*
 * Turns the command line into an exit status, by either checking the content or making one run.
 * Mistakes found by the check and errors logged during the run give 1, as does an exception that
 * reaches main.
 */
#include "app/ContentCheck.h"
#include "app/Host.h"
#include "engine/device/Device.h"
#include "game/GameTypes.h"

namespace QZ::App {
namespace {

int Run(Options options) {
    TypeRegistry types;
    RegisterGameTypes(types);
    if (options.check) {
        const std::vector<std::string> mistakes = CheckContent(types, options.content);
        for (const std::string& mistake : mistakes) fmt::print(stderr, "{}\n", mistake);
        return mistakes.empty() ? 0 : 1;
    }

    std::optional<Replay> replay;
    if (!options.replay.empty()) {
        replay = Replay::Load(options.replay);
    } else {
        // Only play without a replay falls back on the user's data folder; a replay has a save
        // folder only when an option names one.
        if (options.saveFolder.empty()) {
            options.saveFolder = Device::UserDataFolder("zyrelstorm");
            options.savesInDataFolder = true;
        }
        if (options.saveFolder.empty())
            Log::Warning("There is no data folder: nothing will be saved");
    }
    Host host(types, options, replay);
    host.Run();
    const Outcome outcome = host.Finish();
    fmt::print("{}\n", outcome.ToString());
    return outcome.errors == 0 ? 0 : 1;
}

}  // namespace
}  // namespace QZ::App

int main(int count, char** arguments) {
    QZ::App::Options options{.content = VORLUND_CONTENT_DIR};
    // Any status ends the program here, even 0, as after printing the help.
    if (const std::optional<int> status = ParseOptions(count, arguments, options)) return *status;
    try {
        return QZ::App::Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zyrelstorm: {}\n", error.what());
        return 1;
    }
}
