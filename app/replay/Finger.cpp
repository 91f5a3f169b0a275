#include "app/replay/Finger.h"

#include "app/replay/Lookup.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"

namespace QZ::App {

namespace {

/// A drag as long as the screen's width and height together turns the aim by about this much.
constexpr float DegreesPerScreen = 1000;
/// The share of the remaining turn that one frame asks for. Aim assistance multiplies a drag by up
/// to four and answers a frame late, so much more than this would overshoot.
constexpr float Eagerness = 0.14f;
constexpr float FastestTurn = 3;

/// The way to the chosen target, along the sight's own axes.
std::optional<Vector3> WayToNearest(const Transform& sight, const std::vector<std::string>& names) {
    std::optional<Vector3> nearest;
    for (const std::string& name : names) {
        for (const Ref<GameObject>& object : ActiveObjectsNamed(name)) {
            const Ref<Collider> collider = object->GetComponent<Collider>();
            if (collider && !collider->Enabled()) continue;
            const Vector3 way =
                sight.InverseTransformDirection(MiddleOf(object) - sight.Position());
            if (way.z > 0 && (!nearest || Length(way) < Length(*nearest))) nearest = way;
        }
    }
    return nearest;
}

}  // namespace

void Finger::Hold(Vector2 position) {
    Service<Input>().FeedPointer(_position = position, _down = true);
}

void Finger::Lift() {
    Service<Input>().FeedPointer(_position, _down = false);
}

void Finger::Steer(const Transform& sight, const std::vector<std::string>& targets) {
    const Vector2 screen = Screen::Size();
    if (!_down) return Hold(screen / 2.0f);
    const std::optional<Vector3> way = WayToNearest(sight, targets);
    if (!way) return;
    const Vector2 turn(std::atan2(way->x, way->z), std::atan2(way->y, std::hypot(way->x, way->z)));
    const Vector2 drag = ClampMagnitude(turn * (Rad2Deg * Eagerness), FastestTurn);
    const Vector2 next = _position + drag * ((screen.x + screen.y) / DegreesPerScreen);
    Rect{0, 0, screen.x, screen.y}.Contains(next) ? Hold(next) : Lift();
}

}  // namespace QZ::App
