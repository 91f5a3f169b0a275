#include "app/ContentCheck.h"

#include <filesystem>

#include "app/replay/Replay.h"
#include "engine/content/ContentLibrary.h"

namespace QZ::App {

bool CheckContent(const TypeRegistry& types, const std::string& folder) {
    const World world(types);
    Service<ContentLibrary>().AddFolder(folder);
    std::vector<std::string> mistakes = Service<ContentLibrary>().CheckAll();
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        try {
            if (file.path().extension() == ".replay") Replay::Load(file.path());
        } catch (const ReplayError& error) {
            mistakes.push_back(error.what());
        }
    }
    for (const std::string& mistake : mistakes) fmt::print(stderr, "{}\n", mistake);
    return mistakes.empty();
}

}  // namespace QZ::App
