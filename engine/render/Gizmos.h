#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// Lines in the world that help a developer see what a component does.
class Gizmos {
public:
    struct Segment {
        Vector3 from, to;
        Color color;
    };

    /// Asks every `IDrawsGizmos` on an active object, and adds this frame's debug lines.
    static Gizmos Gather();
    /// Shows a line for this frame only. Any code can call this, at any time.
    static void DebugLine(Vector3 from, Vector3 to, Color color);

    void Line(Vector3 from, Vector3 to, Color color) { segments.push_back({from, to, color}); }
    void Circle(Vector3 center, Vector3 normal, float radius, Color color);
    void Sphere(Vector3 center, float radius, Color color);
    void Cube(Vector3 center, Vector3 size, Color color);

    std::vector<Segment> segments;
};

/// A component that shows itself when the program runs with `--gizmos`.
class IDrawsGizmos {
public:
    virtual ~IDrawsGizmos() = default;
    virtual void DrawGizmos(Gizmos& gizmos) = 0;
};

}  // namespace QZ::Vorlund::Engine
