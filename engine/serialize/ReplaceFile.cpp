/*
 * Writes a temporary file beside the target, renames it over the target, and then syncs the folder
 * so that the new name lasts as well.
 */
#include "engine/serialize/ReplaceFile.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstring>

namespace QZ::Vorlund::Engine {

namespace {

/// Writes the bytes, syncs and closes. Gives the number of the first error, or 0.
int Commit(int file, std::string_view bytes, const FileCalls& calls) {
    // The failed open has just set `errno`.
    if (file < 0) return errno;
    int error = 0;
    while (!bytes.empty() && !error) {
        // A write may take only part of the bytes, so the loop goes on with the rest. An
        // interrupted call is repeated.
        const ssize_t written = calls.write(file, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(written);
        } else if (written == 0 || errno != EINTR) {
            error = written == 0 ? EIO : errno;
        }
    }
    if (!error && calls.sync(file) != 0) error = errno;
    // Closes even after an error, but reports the earlier one.
    if (calls.close(file) != 0 && !error) error = errno;
    return error;
}

}  // namespace

void ReplaceFile(const std::string& folder, const std::string& name, std::string_view bytes,
                 const FileCalls& calls) {
    const std::string path = folder + "/" + name, temporary = path + ".tmp";
    int error =
        Commit(calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644), bytes,
               calls);
    if (!error && calls.rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error) {
        ::unlink(temporary.c_str());
    } else {
        // With no bytes to write, this only syncs and closes the folder.
        error =
            Commit(calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0), {}, calls);
    }
    if (error) throw SaveError(fmt::format("Could not save {}: {}", path, std::strerror(error)));
}

}  // namespace QZ::Vorlund::Engine
