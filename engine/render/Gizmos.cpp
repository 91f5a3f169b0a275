/*
 * Gathers lines for showing what components do, and builds circles, spheres and boxes out of them.
 * Lines from `DebugLine` wait in one shared store, and `Gather` combines them with what each
 * `IDrawsGizmos` adds.
 */
#include "engine/render/Gizmos.h"

namespace QZ::Vorlund::Engine {

namespace {

struct DebugLines {
    Gizmos& OfThisFrame() {
        // The first use in a new frame throws away the lines of the earlier one, so nothing has to
        // clear them at the end of a frame.
        if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount()) lines.segments.clear();
        return lines;
    }

    long long frame = 0;
    Gizmos lines;
};

}  // namespace

void Gizmos::DebugLine(Vector3 from, Vector3 to, Color color) {
    Service<DebugLines>().OfThisFrame().Line(from, to, color);
}

Gizmos Gizmos::Gather() {
    // A copy, so that what the components draw does not pile up in the shared store when one frame
    // is gathered twice.
    Gizmos gizmos = Service<DebugLines>().OfThisFrame();
    for (const Ref<IDrawsGizmos>& source : FindComponents<IDrawsGizmos>()) {
        Guarded(source.Target(), [&] { source->DrawGizmos(gizmos); });
    }
    return gizmos;
}

void Gizmos::Circle(Vector3 center, Vector3 normal, float radius, Color color) {
    constexpr int Step = 15;
    // A vector of the circle's radius at right angles to the normal; turning it in 24 steps of 15
    // degrees draws the ring.
    const Vector3 spoke = FromToRotation(Axis::Up, normal) * Axis::Right * radius;
    const auto at = [&](int angle) { return center + AngleAxis(float(angle), normal) * spoke; };
    for (int angle = 0; angle < 360; angle += Step) Line(at(angle), at(angle + Step), color);
}

void Gizmos::Sphere(Vector3 center, float radius, Color color) {
    for (const Vector3& axis : {Axis::Right, Axis::Up, Axis::Forward}) {
        Circle(center, axis, radius, color);
    }
}

void Gizmos::Cube(Vector3 center, Vector3 size, Color color) {
    const auto at = [&](int corner) {
        // Bits 1, 2 and 4 of the number choose the side in x, y and z: corner 5 is right, bottom
        // and far in z.
        return center + size * (Vector3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f);
    };
    for (int corner = 0; corner < 8; ++corner) {
        for (const int axis : {1, 2, 4}) {
            // Drawing only from the end whose bit is clear gives each of the 12 edges once.
            if (!(corner & axis)) Line(at(corner), at(corner | axis), color);
        }
    }
}

}  // namespace QZ::Vorlund::Engine
