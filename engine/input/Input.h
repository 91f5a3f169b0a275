#pragma once

#include <deque>

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

enum class KeyCode {
    None,
    Space,
    Escape,
    Return,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position, rawPosition, deltaPosition;
    float deltaTime = 0;
    int tapCount = 1;
};

/// The pointer, the fingers and the keys in this frame. The pointer is the mouse with its first
/// button, or the first finger. Positions are pixels, from the screen's bottom left corner.
class Input : public Tracked {
public:
    struct Button {
        bool held = false;
        /// True for one frame.
        bool pressed = false, released = false;
    };

    Input();

    Button Pointer() const { return _pointer; }
    Vector2 PointerPosition() const { return _position; }
    Button Key(KeyCode key) const;
    /// Real fingers only, the oldest first. One that has ended stays for that frame.
    const std::vector<Touch>& Touches() const { return _touches; }

    // For the window, replays and tests. What is fed shows from the next frame on. A second change
    // of the same button or finger waits a frame more, so that the briefest tap is seen.
    void FeedPointer(Vector2 position, bool held);
    void FeedKey(KeyCode key, bool held);
    void FeedTouch(int fingerId, Vector2 position, bool held);

private:
    struct Report {
        enum class Source { Pointer, Key, Finger } source;
        int id;
        Vector2 position;
        bool held;
    };

    void BeginFrame();
    /// False when the report has to wait for the next frame.
    bool Apply(const Report& report);
    bool ApplyFinger(const Report& report);

    std::deque<Report> _reports;
    Button _pointer;
    Vector2 _position;
    bool _moved = false;
    OrderedMap<int, Button> _keys;
    std::vector<Touch> _touches;
};

}  // namespace QZ::Vorlund::Engine
