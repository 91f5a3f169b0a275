#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

enum class RuntimePlatform { Android, IPhone, Linux, Windows, MacOS, Web, Other };

/// The service that says what the program runs on. The host fills in what it knows.
struct Device {
    static RuntimePlatform CompiledPlatform();
    /// The user's own folder for an application's data, made if need be; empty when there is none.
    static std::string UserDataFolder(const std::string& application);

    /// Where the saves are.
    std::string PersistentDataFolder() const;

    RuntimePlatform platform = CompiledPlatform();
    /// Where the application's own data is.
    std::string dataFolder = ".";
    bool internetReachable = true;
};

/// The developer's console. It shows the log, on the terminal that started the program.
class DebugConsole {
public:
    /// Says once what the program runs on.
    void Initialize();
    bool IsInitialized() const { return _initialized; }

private:
    bool _initialized = false;
};

}  // namespace QZ::Vorlund::Engine
