/*
 * Tells which platform the program runs on and where its data is kept, by asking SDL and the save
 * store. The console uses both for its one line in the log.
 */
#include "engine/device/Device.h"

#include <SDL2/SDL.h>

#include "engine/serialize/SaveStore.h"

namespace QZ::Vorlund::Engine {

RuntimePlatform Device::CompiledPlatform() {
    // These are the exact names that SDL returns, so "Mac OS X" must stay as it is.
    const std::string_view name = SDL_GetPlatform();
    if (name == "Android") return RuntimePlatform::Android;
    if (name == "iOS") return RuntimePlatform::IPhone;
    if (name == "Linux") return RuntimePlatform::Linux;
    if (name == "Windows") return RuntimePlatform::Windows;
    if (name == "Mac OS X") return RuntimePlatform::MacOS;
    return name == "Emscripten" ? RuntimePlatform::Web : RuntimePlatform::Other;
}

std::string Device::UserDataFolder(const std::string& application) {
    // SDL allocates the path, so it must be released with `SDL_free`. A null path becomes an empty
    // string.
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", application.c_str()),
                                                      &SDL_free);
    return path ? path.get() : "";
}

std::string Device::PersistentDataFolder() const {
    return Service<SaveStore>().Folder();
}

void DebugConsole::Initialize() {
    if (std::exchange(_initialized, true)) return;
    Log::Info(fmt::format("Debug console on {}; saves are in \"{}\"", SDL_GetPlatform(),
                          Service<Device>().PersistentDataFolder()));
}

}  // namespace QZ::Vorlund::Engine
