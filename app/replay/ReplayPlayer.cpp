/*
 * Plays a replay's steps through the finger, frame by frame. Advance performs the current step
 * until it reports that it is done, and then goes straight on to the next within the same frame.
 * The frame count, the mark and the lifted flag belong to the current step and are cleared after
 * it; the finger's state and the sight carry over.
 */
#include "app/replay/ReplayPlayer.h"

#include "app/replay/Lookup.h"
#include "engine/camera/Camera.h"
#include "engine/input/IScreenElement.h"
#include "engine/render/Screen.h"

namespace QZ::App {

namespace {

Vector2 InPixels(Vector2 point) {
    return point * Vector2(Screen::Size());
}

}  // namespace

bool ReplayPlayer::Advance() {
    for (; _next < _replay.steps.size(); ++_next) {
        const Step& step = _replay.steps[_next];
        try {
            if (!Perform(step)) {
                ++_frames;
                return true;
            }
        } catch (const std::exception& error) {
            // The first step to fail ends the replay, and this log entry is what makes the run
            // count an error.
            Log::Error(fmt::format("{}: {}", step.place, error.what()));
            return false;
        }
        _frames = 0;
        _mark.reset();
        _lifted = false;
    }
    return false;
}

bool ReplayPlayer::Perform(const Step& step) {
    using Verb = Replay::Verb;
    switch (step.verb) {
        case Verb::Wait:
        case Verb::Expect:
            return HasEnded(step);
        case Verb::Drag:
            return Drag(step);
        case Verb::Tap:
            return Tap(step);
        case Verb::Aim:
            return Aim(step);
        case Verb::Sight:
            _sight = step.names[0];
            return true;
        case Verb::Screenshot:
            Screen::Capture(step.names[0]);
            return true;
        case Verb::Press:
        case Verb::Release:
            // Returning false the first time gives the game a frame with the finger's change
            // before the next step begins.
            if (_frames > 0) return true;
            step.verb == Verb::Press ? _finger.Hold(InPixels(step.point)) : _finger.Lift();
    }
    return false;
}

bool ReplayPlayer::HasEnded(const Step& step) const {
    if (!step.until) return IsTimeUp(step);
    const std::optional<std::string> objection = step.until->Objection();
    // A condition that holds just as time runs out still succeeds, as the time matters only while
    // there is an objection.
    if (objection && IsTimeUp(step)) throw ReplayError(*objection);
    return !objection;
}

bool ReplayPlayer::Drag(const Step& step) {
    if (!_finger.IsDown()) throw ReplayError("nothing is pressed");
    if (!_mark) _mark = _finger.Position();
    if (_frames > 0 && IsTimeUp(step)) return true;
    const int frames = std::max(RoundToInt(step.seconds / Replay::FrameTime), 1);
    // With 0.05 seconds there are 3 frames, and the finger goes 1/3, 2/3 and then all of the way.
    // One is added because _frames starts at 0.
    _finger.Hold(Lerp(*_mark, InPixels(step.point), static_cast<float>(_frames + 1) / frames));
    return false;
}

bool ReplayPlayer::Tap(const Step& step) {
    if (_lifted) return true;
    if (_finger.IsDown()) {
        _finger.Lift();
        // A finger still down from an earlier step is lifted first; there is no mark yet, so the
        // tap itself starts in the next frame. With a mark, this lift completes the tap.
        _lifted = _mark.has_value();
        return false;
    }
    if (step.names.empty()) {
        _finger.Hold(*(_mark = InPixels(step.point)));
        return false;
    }
    // Like a player, it waits for the element to show, and to come to rest.
    const Ref<GameObject> object = FindVisible(step.names[0]);
    const std::optional<Vector2> before = std::exchange(_mark, std::nullopt);
    const Ref<IScreenElement> element = object ? object->GetComponent<IScreenElement>() : nullptr;
    const bool ready = object && (!element || element->TakesTouches());
    if (ready) _mark = ScreenPointOf(object);
    // The object must be ready in two frames running and move less than a pixel between them. The
    // exchange above clears the mark, so a frame in which it is not ready starts this again.
    if (before && _mark && Distance(*before, *_mark) < 1) {
        _finger.Hold(*_mark);
    } else if (IsTimeUp(step)) {
        if (!object) throw ReplayError("it is not visible");
        throw ReplayError(ready ? "it never stands still" : "it takes no touch");
    }
    return false;
}

bool ReplayPlayer::Aim(const Step& step) {
    if (_lifted) return true;
    if (HasEnded(step)) {
        _finger.Lift();
        _lifted = true;
    } else if (_sight.empty()) {
        _finger.Steer(*Camera::Main()->GetTransform(), step.names);
    } else if (const Ref<GameObject> sight = FindVisible(_sight)) {
        _finger.Steer(*sight->GetTransform(), step.names);
    } else if (_frames == 0) {
        // Only the first frame insists on the sight. If it goes missing later, the finger stays as
        // it is until the sight is back or the step ends.
        throw ReplayError(fmt::format("there is no active \"{}\" to sight along", _sight));
    }
    return false;
}

}  // namespace QZ::App
