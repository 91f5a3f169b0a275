/*
 * Runs each test in a world of its own, which moves on only when the test steps it. The
 * constructor registers the types and makes the world, helpers add content and scenes to it, and
 * TearDown ends it and reports the errors still in the log.
 */
#include "engine/tests/support/WorldTest.h"

namespace QZ::Vorlund::Engine {

WorldTest::WorldTest(void (*registerTypes)(TypeRegistry&)) {
    registerTypes(types);
    RestartWorld();
}

void WorldTest::TearDown() {
    // The world ends before the log is read, so errors logged while it ends count too.
    _world.reset();
    for (const LogLine& line : log.lines) {
        if (line.level == LogLevel::Error) ADD_FAILURE() << line.ToString();
    }
}

void WorldTest::RestartWorld(std::uint64_t seed) {
    // emplace destroys the old world before it makes the new one, so two never exist at once.
    _world.emplace(types, seed);
}

void WorldTest::AddContent(const std::string& path, std::string_view text) {
    Service<ContentLibrary>().AddFile(path, text);
}

void WorldTest::AddGameContent() {
    Service<ContentLibrary>().AddFolder(VORLUND_CONTENT_DIR);
}

Ref<Scene> WorldTest::LoadObjects(std::string_view objects) {
    // The path stays the same from call to call, so the counted name, Test1 and then Test2, tells
    // the scenes apart.
    const std::string name = fmt::format("Test{}", ++_sceneCount);
    AddContent("scenes/test.json",
               fmt::format("{{\"name\": \"{}\", \"objects\": {}\n}}", name, objects));
    return Service<SceneManager>().Load(name);
}

Ref<GameObject> WorldTest::LoadObject(std::string_view object) {
    return LoadObjects(fmt::format("[{}\n]", object))->RootObjects().at(0);
}

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) _world->Tick(FrameTime);
}

void WorldTest::RunFor(float seconds) {
    Step(RoundToInt(seconds / FrameTime));
}

bool WorldTest::RunUntil(const Delegate<bool()>& condition, float seconds) {
    // The condition is checked before the first frame and again after the last: 10 seconds are 600
    // frames and up to 601 checks. With 0 seconds it is checked once, without a step.
    for (int left = RoundToInt(seconds / FrameTime); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

Ref<GameObject> WorldTest::RequireObject(std::string_view path) {
    if (Ref<GameObject> found = FindGameObject(path)) return found;
    throw KeyNotFoundError(fmt::format("There is no object \"{}\"", path));
}

}  // namespace QZ::Vorlund::Engine
