#pragma once

#include <string>
#include <vector>

namespace QZ::Vorlund::Engine {

/// A new, empty folder, removed with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }
    std::string Read(const std::string& name) const;
    void Write(const std::string& name, const std::string& bytes) const;
    /// The paths of all files below the folder, relative to it and sorted.
    std::vector<std::string> Files() const;

private:
    std::string _path;
};

}  // namespace QZ::Vorlund::Engine
