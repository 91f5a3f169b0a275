/*
 * Keeps named values in JSON files, with the entries of each opened file held in memory. A save
 * goes through `Batch`, which gathers changed entries apart from the committed ones and hands each
 * file to `Commit` at the end. Reads look at the gathered changes first and then at the file,
 * which `Open` reads on first use. Trouble with the disk is logged and does not stop the caller,
 * and a damaged file is copied or moved aside before it is replaced.
 */
#include "engine/serialize/SaveStore.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/serialize/ObjectSerializer.h"
#include "engine/serialize/ReplaceFile.h"

namespace QZ::Vorlund::Engine {

namespace fs = std::filesystem;

void SaveStore::SetFolder(std::string folder, std::string origin) {
    _folder = std::move(folder);
    _origin = std::move(origin);
    // Forgetting the opened files makes the next use read them from the new folder.
    _files.Clear();
}

void SaveStore::CheckFolder() const {
    if (_folder.empty()) return;
    std::error_code failure;
    fs::create_directories(_folder, failure);
    // Making and renaming files in a folder takes both the right to write to it and the right to
    // enter it.
    if (!failure && ::access(_folder.c_str(), W_OK | X_OK) != 0) {
        failure = std::error_code(errno, std::generic_category());
    }
    if (failure) {
        Log::Error(fmt::format("The save folder cannot be written: {}. {}", failure.message(),
                               Consequence()));
    }
}

void SaveStore::Save(const std::string& key, const Any& value, const std::string& file) {
    Batch([&] {
        ObjectList objects;
        // The value is serialized before anything is changed, so a value that cannot be stored
        // leaves the entries alone.
        Json stored = ObjectSerializer::Serialize(value, objects);
        // The first change to a file within a batch starts from a copy of its committed entries,
        // and later ones build on that copy.
        if (!_uncommitted.Contains(file)) _uncommitted.Add(file, Open(file).entries);
        _uncommitted.At(file).Set(key, std::move(stored));
    });
}

Any SaveStore::Load(const std::string& key, const std::string& file, const Any& fallback) {
    const Json* stored = Entries(file).Find(key);
    if (!stored) return fallback;
    try {
        ObjectList objects;
        // Run only for the list it fills: a stored "$eref:0" means the first engine object that
        // the fallback refers to. The fallback must therefore meet its objects in the same order
        // as the saved value did.
        ObjectSerializer::Serialize(fallback, objects);
        const Any value = ObjectSerializer::Deserialize(*stored, fallback.GetType(), objects);
        // Whoever starts from a list or an inventory counts on still having one.
        if (value.IsNull() && !fallback.IsNull() && fallback.GetType().Kind() == TypeKind::Shared) {
            throw SerializationError("it is null");
        }
        return value;
    } catch (const SerializationError& error) {
        MarkDamaged(file);
        Log::Warning(fmt::format("{}: \"{}\" was not loaded: {}", file, key, error.what()));
        return fallback;
    }
}

bool SaveStore::KeyExists(const std::string& key, const std::string& file) {
    return Entries(file).Find(key);
}

void SaveStore::MarkDamaged(const std::string& file) {
    Open(file).damaged = true;
}

// A batch inside another just joins it, and the outermost one commits. Three saves to one file in
// a batch thus write it once. If `saves` throws, the commits are skipped and the gathered changes
// dropped.
void SaveStore::Batch(const Listener<>& saves) {
    if (_batching) return saves();
    const ScopedValue batching(_batching, true);
    const ScopedValue discardedAfterwards(_uncommitted, {});
    saves();
    for (const auto& [name, entries] : _uncommitted) Commit(name, entries);
}

SaveStore::File& SaveStore::Open(const std::string& name) {
    if (File* known = _files.Find(name)) return *known;
    // The first test refuses names made of nothing but dots, such as "." and "..", and the empty
    // name. The length 3 is given so that the zero character counts among the forbidden ones.
    if (name.find_first_not_of('.') == name.npos ||
        name.find_first_of(std::string_view("/\\\0", 3)) != name.npos) {
        throw std::invalid_argument("\"" + name + "\" is not a bare file name");
    }
    // The entry is made before reading, so a missing or unreadable file is also remembered and not
    // tried again at each use.
    File& file = _files[name];
    const fs::path path = fs::path(_folder) / name;
    std::error_code unknown;
    // A file that is surely absent is simply empty. If its existence cannot be determined, reading
    // is tried and the failure reported.
    if (_folder.empty() || (!fs::exists(path, unknown) && !unknown)) return file;
    try {
        std::ostringstream text;
        // Streaming a buffer that yields no characters sets the fail bit, which covers both an
        // empty file and one that did not open.
        if (!(text << std::ifstream(path).rdbuf())) throw JsonError("it is empty or closed to us");
        // `Members` throws for JSON that is not an object, so such a file counts as damaged too.
        file.entries = Json::Object(Json::Parse(text.str()).Members());
    } catch (const JsonError& error) {
        file.damaged = true;
        Log::Error(
            fmt::format("{} cannot be read, and will be kept as a copy before the next save: {}",
                        path.string(), error.what()));
    }
    return file;
}

const Json& SaveStore::Entries(const std::string& name) {
    // Lets a load inside a batch see what that batch has already saved.
    const Json* changed = _uncommitted.Find(name);
    return changed ? *changed : Open(name).entries;
}

void SaveStore::Commit(const std::string& name, const Json& entries) {
    File& file = Open(name);
    if (!_folder.empty()) {
        // One might expect a failed write to be thrown to whoever saved; but a flow that saves on
        // its way to the next panel would stop there, and the player with it. So the run goes on,
        // and keeps the new entries as a store without a folder would.
        try {
            std::error_code reportedByTheWrite;
            fs::create_directories(_folder, reportedByTheWrite);
            // If no copy can be kept, this throws and the old file is not replaced. The mark then
            // stays, so the next save tries again.
            if (file.damaged) KeepDamaged(name);
            file.damaged = false;
            ReplaceFile(_folder, name, entries.Dump(2) + "\n");
        } catch (const SaveError& error) {
            Log::Error(fmt::format("{}. {}", error.what(), Consequence()));
        }
    }
    file.entries = entries;
}

void SaveStore::KeepDamaged(const std::string& name) const {
    const fs::path path = fs::path(_folder) / name;
    std::error_code failure;
    fs::path copy = path.string() + ".damaged";
    // Takes the first free name: ".damaged", then ".damaged2", ".damaged3" and so on, so earlier
    // copies survive.
    for (int number = 2; fs::exists(copy, failure); ++number) {
        copy = fmt::format("{}.damaged{}", path.string(), number);
    }
    // A file with sound entries stays in place until it is replaced; one closed to us must move.
    if (!fs::copy_file(path, copy, failure)) fs::rename(path, copy, failure);
    // A file that no longer exists leaves nothing to keep.
    if (failure && failure != std::errc::no_such_file_or_directory) {
        throw SaveError(fmt::format("Could not keep {}: {}", path.string(), failure.message()));
    }
}

std::string SaveStore::Consequence() const {
    return fmt::format(
        "The game goes on, and keeps what it saves until it ends; the save folder is "
        "{}{}",
        _folder, _origin.empty() ? "" : " (" + _origin + ")");
}

int Preferences::GetInt(const std::string& key, int fallback) {
    // `Load` returns the fallback or a value fitted to the fallback's type, so the result is an
    // int either way.
    return Service<SaveStore>().Load(key, "preferences.json", Any(fallback)).As<int>();
}

void Preferences::SetInt(const std::string& key, int value) {
    Service<SaveStore>().Save(key, Any(value), "preferences.json");
}

}  // namespace QZ::Vorlund::Engine
