#pragma once

#include "app/Namespace.h"

namespace QZ::App {

/// A replay's only way to act on the game. Positions are pixels.
class Finger {
public:
    Vector2 Position() const { return _position; }
    bool IsDown() const { return _down; }

    /// Comes down there, or moves there if it is down.
    void Hold(Vector2 position);
    void Lift();

    /// One frame of dragging as a player does, to bring the line of sight nearer to the closest of
    /// the targets that are ahead of it and can be hit.
    void Steer(const Transform& sight, const std::vector<std::string>& targets);

private:
    Vector2 _position;
    bool _down = false;
};

}  // namespace QZ::App
