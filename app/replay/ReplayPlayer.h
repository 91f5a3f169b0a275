#pragma once

#include "app/replay/Finger.h"
#include "app/replay/Replay.h"

namespace QZ::App {

/// Plays a replay in the current world.
class ReplayPlayer {
public:
    /// The replay must outlive the player.
    explicit ReplayPlayer(const Replay& replay) : _replay(replay) {}

    /// Does what is due before the next frame. False when the replay is over: at its end, or at a
    /// step that failed, which is logged as an error.
    bool Advance();

private:
    using Step = Replay::Step;

    // Each of these is true when the step is done, and false when it needs another frame.
    bool Perform(const Step& step);
    bool HasEnded(const Step& step) const;
    bool Drag(const Step& step);
    bool Tap(const Step& step);
    bool Aim(const Step& step);

    float Elapsed() const { return static_cast<float>(_frames) * Replay::FrameTime; }
    bool IsTimeUp(const Step& step) const {
        return Elapsed() > step.seconds - Replay::FrameTime / 2;
    }

    const Replay& _replay;
    std::size_t _next = 0;
    /// Of the step under way.
    int _frames = 0;
    Finger _finger;
    std::string _sight;
    /// Where a drag began, or where the element to tap was a frame ago.
    std::optional<Vector2> _mark;
    bool _lifted = false;
};

}  // namespace QZ::App
