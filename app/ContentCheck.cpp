/*
 * Collects mistakes in two passes: first the content library's own findings, then those of each
 * replay, whose scene names are looked up in that same library.
 */
#include "app/ContentCheck.h"

#include <filesystem>

#include "app/replay/Replay.h"
#include "engine/content/ContentLibrary.h"

namespace QZ::App {

std::vector<std::string> CheckContent(const TypeRegistry& types, const std::string& folder) {
    const World world(types);
    ContentLibrary& content = Service<ContentLibrary>();
    content.AddFolder(folder);
    std::vector<std::string> mistakes = content.CheckAll();
    std::vector<std::filesystem::path> replays;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() == ".replay") replays.push_back(file.path());
    }
    // A directory walk promises no order, so the sort keeps the replays' mistakes in a fixed one.
    std::ranges::sort(replays);
    for (const std::filesystem::path& replay : replays) {
        try {
            Replay::Load(replay).CheckScenes(content);
        } catch (const ReplayError& error) {
            mistakes.push_back(error.what());
        }
    }
    return mistakes;
}

}  // namespace QZ::App
