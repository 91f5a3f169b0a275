#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// Typed values, by key, in named files. A name that would leave the folder is refused with
/// `std::invalid_argument`; a failed write is logged as an error and leaves the file as it was.
class SaveStore {
public:
    /// Until the host names a folder, what is saved lasts only as long as the world. `origin` says
    /// in the messages about the folder where it comes from, such as "given by --save-dir".
    void SetFolder(std::string folder, std::string origin = {});
    const std::string& Folder() const { return _folder; }
    /// Makes the folder if it is missing, and logs an error if it cannot be written.
    void CheckFolder() const;

    void Save(const std::string& key, const Any& value, const std::string& file);
    /// Gives `fallback` for a missing file or entry; also, after saying so, for an unreadable file
    /// or an entry of another type. Engine objects come back by their position in `fallback`.
    Any Load(const std::string& key, const std::string& file, const Any& fallback);
    bool KeyExists(const std::string& key, const std::string& file);
    /// For a caller that could not use an entry it loaded: like a file that cannot be read, the
    /// file is kept as a copy before it is next replaced.
    void MarkDamaged(const std::string& file);

    /// Commits what `saves` saves as one replacement of each file, or not at all if it throws.
    void Batch(const Listener<>& saves);

private:
    struct File {
        Json entries = Json::Object();
        /// There is a file that could not be read, and no copy of it yet.
        bool damaged = false;
    };

    File& Open(const std::string& name);
    const Json& Entries(const std::string& name);
    void Commit(const std::string& name, const Json& entries);
    void KeepDamaged(const std::string& name) const;
    /// What follows a failure to write, for its message.
    std::string Consequence() const;

    std::string _folder;
    std::string _origin;
    OrderedMap<std::string, File> _files;
    OrderedMap<std::string, Json> _uncommitted;
    bool _batching = false;
};

/// Small settings that outlive the process.
namespace Preferences {

int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);

}  // namespace Preferences

}  // namespace QZ::Vorlund::Engine
