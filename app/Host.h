#pragma once

#include "app/Options.h"
#include "app/replay/Replay.h"
#include "engine/window/Window.h"

namespace QZ::App {

/// How a run went.
struct Outcome {
    /// "frames=N errors=N state=HASH".
    std::string ToString() const;

    long long frames = 0;
    /// An expectation that failed is one.
    int errors = 0;
    std::string firstError;
    std::uint64_t state = 0;
};

/// One run of the game: a world with its content and its saves, and what drives its frames.
class Host : private LogSink {
public:
    /// Loads the first scene. Without a replay it is the player who plays, which takes a window.
    /// `types` must outlive the host. Throws when the window or the scene cannot be opened, and a
    /// `ReplayError` for each line of the replay that names no scene.
    Host(const TypeRegistry& types, const Options& options, std::optional<Replay> replay);

    /// Runs until the replay ends or the window is closed. The world can be examined afterwards.
    void Run();
    /// Ends the world, so that what goes wrong as it quits is counted too.
    Outcome Finish();

private:
    void Write(const LogLine& line) override;

    Outcome _outcome;
    std::optional<Replay> _replay;
    std::optional<Window> _window;
    std::optional<World> _world;
};

}  // namespace QZ::App
