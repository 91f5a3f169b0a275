/*
 * Gives a test a folder of its own on disk, made in the constructor and deleted with its contents
 * in the destructor. Names are relative to that folder.
 */
#include "engine/tests/support/TemporaryFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace QZ::Vorlund::Engine {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / "vorlund-XXXXXX") {
    // Replaces the six X in _path itself, so _path then holds the real name.
    if (!mkdtemp(_path.data())) throw std::runtime_error("Could not make " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    fs::remove_all(_path);
}

std::string TemporaryFolder::Read(const std::string& name) const {
    std::ifstream file(fs::path(_path) / name);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(file), {}};
}

void TemporaryFolder::Write(const std::string& name, const std::string& bytes) const {
    // A stream does not make folders, so writing "a/b.txt" needs "a" to be made first.
    fs::create_directories((fs::path(_path) / name).parent_path());
    std::ofstream(fs::path(_path) / name) << bytes;
}

std::vector<std::string> TemporaryFolder::Files() const {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(_path)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(_path));
    }
    // Directory iteration has no fixed order, and tests compare the list.
    std::ranges::sort(files);
    return files;
}

}  // namespace QZ::Vorlund::Engine
