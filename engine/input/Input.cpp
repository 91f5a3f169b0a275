/*
 * Turns reports that may come at any moment into a state that holds still for a whole frame. The
 * Feed methods only queue; in the Input phase, `BeginFrame` first clears what lasts one frame,
 * then applies reports from the front until one has to wait. That one also holds back all those
 * behind it, whatever their source, so reports take effect in the order in which they were fed.
 */
#include "engine/input/Input.h"

namespace QZ::Vorlund::Engine {

namespace {

bool HasChanged(Input::Button button) {
    return button.pressed || button.released;
}

void Set(Input::Button& button, bool held) {
    // The edges come from comparing with the old state: held going from false to true is a press,
    // from true to false a release, and a repeated value is neither.
    button = {held, held && !button.held, !held && button.held};
}

}  // namespace

Input::Input() {
    World::Current().On(FramePhase::Input, {this, &Input::BeginFrame});
}

Input::Button Input::Key(KeyCode key) const {
    const Button* button = _keys.Find(static_cast<int>(key));
    return button ? *button : Button();
}

void Input::FeedPointer(Vector2 position, bool held) {
    _reports.push_back({Report::Source::Pointer, 0, position, held});
}

void Input::FeedKey(KeyCode key, bool held) {
    _reports.push_back({Report::Source::Key, static_cast<int>(key), {}, held});
}

void Input::FeedTouch(int fingerId, Vector2 position, bool held) {
    _reports.push_back({Report::Source::Finger, fingerId, position, held});
}

void Input::BeginFrame() {
    _pointer = {_pointer.held};
    _moved = false;
    for (auto& [key, button] : _keys) button = {button.held};
    // Ended touches have had their frame. They go before new reports are applied, so that the same
    // finger id can begin again as a new touch.
    std::erase_if(_touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
        touch.deltaTime = Time::UnscaledDeltaTime();
    }
    while (!_reports.empty() && Apply(_reports.front())) _reports.pop_front();
}

bool Input::Apply(const Report& report) {
    if (report.source == Report::Source::Finger) return ApplyFinger(report);
    const bool isPointer = report.source == Report::Source::Pointer;
    Button& button = isPointer ? _pointer : _keys[report.id];
    // A move waits too, so that a press or a release is seen where it happened.
    if (HasChanged(button)) return false;
    // The last of a drag is seen while the pointer is still down.
    if (isPointer && button.held && !report.held && _moved) return false;
    Set(button, report.held);
    // Several moves may be applied in one frame, so an earlier one must not be forgotten when the
    // last leaves the position unchanged.
    if (isPointer) _moved |= std::exchange(_position, report.position) != report.position;
    return true;
}

bool Input::ApplyFinger(const Report& report) {
    const auto touch = std::ranges::find(_touches, report.id, &Touch::fingerId);
    if (touch == _touches.end()) {
        if (report.held) {
            _touches.push_back({report.id, TouchPhase::Began, report.position, report.position});
        }
        // The release of an unknown finger is dropped but counts as applied; otherwise it would
        // block the queue for good.
        return true;
    }
    // A finger that comes down and lifts within one frame shows as Began now and as Ended in the
    // next.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
    touch->phase = report.held ? TouchPhase::Moved : TouchPhase::Ended;
    // Summed over the frame: moves from 10 to 12 and on to 15 give a delta of 5.
    touch->deltaPosition += report.position - touch->position;
    touch->position = touch->rawPosition = report.position;
    return true;
}

}  // namespace QZ::Vorlund::Engine
