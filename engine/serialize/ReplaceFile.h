#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

namespace QZ::Vorlund::Engine {

/// A save could not be written.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The system calls that replace a file. Tests put failing ones in their place.
struct FileCalls {
    std::function<int(const char*, int, mode_t)> open = ::open;
    std::function<ssize_t(int, const void*, std::size_t)> write = ::write;
    std::function<int(int)> sync = ::fsync;
    std::function<int(int)> close = ::close;
    std::function<int(const char*, const char*)> rename = std::rename;
};

/// Whatever happens, the file is afterwards the complete old one or the complete new one. Throws a
/// `SaveError` unless the new one is known to be on the disk.
void ReplaceFile(const std::string& folder, const std::string& name, std::string_view bytes,
                 const FileCalls& calls = {});

}  // namespace QZ::Vorlund::Engine
