/*
 * Sets up a run, drives its frames and sums up how it went. The constructor fills the services
 * from the options and then loads the first scene; Run ticks the world, letting a replay act
 * before each tick; Finish hashes the state and ends the world. Errors logged meanwhile reach
 * Write, which counts them in the outcome.
 */
#include "app/Host.h"

#include <random>

#include "app/StateHash.h"
#include "app/replay/ReplayPlayer.h"
#include "engine/audio/Speaker.h"
#include "engine/content/ContentLibrary.h"
#include "engine/device/Device.h"
#include "engine/device/Haptics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/SaveStore.h"
#include "vorlund-weave/levels/LevelListConfig.h"

namespace QZ::App {

std::string Outcome::ToString() const {
    return fmt::format("frames={} errors={} state={:016x}", frames, errors, state);
}

Host::Host(const TypeRegistry& types, const Options& options, std::optional<Replay> replay)
    : _replay(std::move(replay)) {
    // Only a headless replay goes without a window, and then also without a speaker and a motor.
    if (!options.headless || !_replay) _window.emplace("Zyrelstorm", Screen::DefaultSize);
    // The option's seed wins over the replay's, and a random one is drawn only when there is
    // neither.
    _world.emplace(types, options.seed.value_or(_replay ? _replay->seed : std::random_device()()));
    if (_window) {
        Service<AudioOutput>().speaker = OpenSpeaker();
        Service<Haptics>().motor = Haptics::OpenMotor();
    }
    Service<Device>().dataFolder = options.content;
    Service<Graphics>().showsGizmos = options.gizmos;
    if (!options.saveFolder.empty()) {
        Service<SaveStore>().SetFolder(options.saveFolder, options.savesInDataFolder
                                                               ? "your data folder; --save-dir "
                                                                 "names another"
                                                               : "given by --save-dir");
        Service<SaveStore>().CheckFolder();
    }
    Service<ContentLibrary>().AddFolder(options.content);
    if (_replay) {
        // The content must be added before this, as the names are looked up in it, and the levels
        // replaced before the first scene loads.
        _replay->CheckScenes(Service<ContentLibrary>());
        if (!_replay->levels.empty()) {
            Service<ContentLibrary>()
                .Get<LevelListConfig>(Replay::LevelList)
                ->SetLevelScenes(_replay->levels);
        }
    }
    Service<SceneManager>().Load(_replay ? _replay->scene : Replay::MainScene);
}

void Host::Run() {
    std::optional<ReplayPlayer> player;
    if (_replay) player.emplace(*_replay);
    float seconds = Replay::FrameTime;
    const bool listens = !_replay || !_replay->UsesPointer();
    while (!_window || _window->Poll(listens)) {
        if (player && !player->Advance()) return;
        // A replay's ticks all have the same length. Otherwise each takes what Present returned
        // for the frame before, and the first takes FrameTime.
        _world->Tick(player ? Replay::FrameTime : seconds);
        if (!_window) continue;
        Service<Graphics>().DrawToWindow();
        seconds = _window->Present(player ? Replay::FrameTime : 0);
    }
    if (player) Log::Error("The window was closed before the replay ended");
}

Outcome Host::Finish() {
    _outcome.frames = Time::FrameCount();
    // The hash reads the world's objects, so it must come before the reset.
    _outcome.state = HashState();
    _world.reset();
    return _outcome;
}

void Host::Write(const LogLine& line) {
    if (line.level == LogLevel::Error && ++_outcome.errors == 1) _outcome.firstError = line.message;
    fmt::print(stderr, "{}\n", line.ToString());
}

}  // namespace QZ::App
