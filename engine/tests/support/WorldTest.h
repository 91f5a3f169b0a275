#pragma once

#include "engine/EngineTypes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/SceneManager.h"
#include "engine/tests/support/LogCapture.h"
#include "engine/tests/support/TestPrelude.h"

namespace QZ::Vorlund::Engine {

/// A fresh world for each test. An error that is logged and not taken fails the test.
class WorldTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    explicit WorldTest(void (*registerTypes)(TypeRegistry&) = &RegisterEngineTypes);
    /// Ends the world while the members of the derived fixture still exist.
    void TearDown() override;

    /// Ends the world and begins another, without content.
    void RestartWorld(std::uint64_t seed = 1);

    /// `path` is like "keys/test.json", which makes its entries "@keys/Name".
    void AddContent(const std::string& path, std::string_view text);
    /// Adds the game's own `content/` folder.
    void AddGameContent();
    template <class T>
    Ref<T> Content(const std::string& reference) {
        return Service<ContentLibrary>().Get<T>(reference);
    }
    /// Loads a scene that has these objects, given as a JSON list.
    Ref<Scene> LoadObjects(std::string_view objects);
    /// Loads one object, given as JSON, in a scene of its own.
    Ref<GameObject> LoadObject(std::string_view object);
    /// The object at that path (see `FindGameObject`), or a component of it. Throws when missing.
    template <class T = GameObject>
    Ref<T> Find(std::string_view path) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return RequireObject(path);
        } else {
            return &*RequireObject(path)->GetComponent<T>();
        }
    }

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// Steps until the condition holds; false when it still does not after that long.
    bool RunUntil(const Delegate<bool()>& condition, float seconds = 10);

    std::vector<std::string> TakeErrors() { return log.Take(LogLevel::Error); }
    std::vector<std::string> TakeWarnings() { return log.Take(LogLevel::Warning); }
    std::vector<std::string> TakeInfos() { return log.Take(LogLevel::Info); }

    /// A test adds its own classes here.
    TypeRegistry types;
    LogCapture log;

private:
    static Ref<GameObject> RequireObject(std::string_view path);

    std::optional<World> _world;
    int _sceneCount = 0;
};

}  // namespace QZ::Vorlund::Engine
