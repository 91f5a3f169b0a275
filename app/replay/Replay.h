#pragma once

#include "app/replay/Condition.h"

namespace QZ::Vorlund::Engine {
class ContentLibrary;
}

namespace QZ::App {

/// A file of pointer actions, waits and expectations; see docs/content.md.
struct Replay {
    enum class Verb { Wait, Expect, Press, Drag, Release, Tap, Sight, Aim, Screenshot };

    struct Step {
        /// The file and the line, with its text.
        std::string place;
        Verb verb;
        std::vector<std::string> names;
        /// From (0, 0) at the screen's bottom left to (1, 1).
        Vector2 point;
        /// How long it lasts, or how long it may wait.
        float seconds = 0;
        std::optional<Condition> until;
    };

    static constexpr const char* MainScene = "Main";
    /// The asset whose list `levels` stands in for.
    static constexpr const char* LevelList = "@settings/Levels";
    /// Every frame of a replay counts as this long, however long it takes.
    static constexpr float FrameTime = 1.0f / 60;

    /// Both throw a `ReplayError` that lists every line that is wrong.
    static Replay Load(const std::string& path);
    static Replay Parse(const std::string& text, const std::string& fileName);

    /// A replay without pointer actions only watches, and leaves the pointer to the player.
    bool UsesPointer() const;
    /// Throws a `ReplayError` that lists every line that names a scene that `content` lacks.
    void CheckScenes(const ContentLibrary& content) const;

    std::uint64_t seed = 1;
    std::string scene = MainScene;
    /// The game's levels for this run, in place of those of `LevelList`; none keeps that list.
    std::vector<std::string> levels;
    /// The lines that name them, as `Step::place` has it: the scene's, if it is named, and each
    /// level's.
    std::string scenePlace;
    std::vector<std::string> levelPlaces;
    std::vector<Step> steps;
};

}  // namespace QZ::App
