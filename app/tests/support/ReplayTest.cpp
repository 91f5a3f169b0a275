/*
 * Sets up a headless host with the game's types and a temporary save folder, and plays replays in
 * it for the tests.
 */
#include "app/tests/support/ReplayTest.h"

#include <filesystem>

#include "game/GameTypes.h"

namespace QZ::App {

ReplayTest::ReplayTest(const std::string& content)
    : options{
          .content = RootFolder() + "/" + content, .saveFolder = saves.Path(), .headless = true} {
    RegisterGameTypes(types);
}

// `examine` runs between `Run` and `Finish`, while the host and its world still exist.
Outcome ReplayTest::Play(const Replay& replay, const std::function<void()>& examine) {
    Host host(types, options, replay);
    host.Run();
    if (examine) examine();
    return host.Finish();
}

std::string RootFolder() {
    return std::filesystem::path(VORLUND_CONTENT_DIR).parent_path();
}

}  // namespace QZ::App
