#pragma once

#include "engine/tests/support/WorldTest.h"

namespace QZ::Vorlund::Engine {

/// Writes each callback that it gets into the world's diary, and does what a test tells it to.
class Probe : public Component {
public:
    struct Diary {
        std::vector<std::string> lines;
    };
    static std::vector<std::string> TakeDiary() {
        return std::exchange(Service<Diary>().lines, {});
    }

    OrderedMap<std::string, Listener<>> reactions;

    void RestFromLateFrame(bool resting) { SetResting(LateFrame, resting); }

private:
    void Note(const std::string& what) {
        Service<Diary>().lines.push_back(Name() + " " + what);
        if (const Listener<>* reaction = reactions.Find(what)) (*reaction)();
    }

    void WhenCreated() override { Note("created"); }
    void WhenEnabled() override { Note("enabled"); }
    void WhenStarted() override { Note("started"); }
    void EachFrame() override { Note("frame"); }
    void EachLateFrame() override { Note("late"); }
    void WhenDisabled() override { Note("disabled"); }
    void WhenDestroyed() override { Note("destroyed"); }
};

class EarlyProbe : public Probe {
public:
    static void Describe(TypeBuilder<EarlyProbe> type) { type.Base<Probe>().RunsAt(-1); }
};

class ProbeTest : public WorldTest {
protected:
    ProbeTest() { types.Add<Probe, EarlyProbe>(); }

    /// "A" with its child "B", each with a probe; the diary is empty afterwards.
    Ref<Scene> LoadFamily() {
        const Ref<Scene> scene = LoadObjects(R"([{"name": "A", "components": [{"type": "Probe"}],
            "children": [{"name": "B", "components": [{"type": "Probe"}]}]}])");
        Step();
        Probe::TakeDiary();
        return scene;
    }
};

}  // namespace QZ::Vorlund::Engine
