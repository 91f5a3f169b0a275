#pragma once

#include "engine/physics/Motion.h"
#include "engine/physics/Shape.h"

namespace QZ::Vorlund::Engine {

/// One solid collider of a body, in the body's frame.
struct Solid {
    bool Resembles(const Solid& other) const {
        return shape.Resembles(other.shape) && layer == other.layer && friction == other.friction;
    }

    Shape shape;
    int layer = 0;
    LayerMask meets;
    float friction = 0;
};

/// Moves solid bodies by their velocities, and keeps them out of each other. It knows nothing of
/// forces, triggers or components.
class Simulation {
public:
    /// Takes part for as long as it exists. To change its make-up, replace it.
    class Body {
    public:
        Body(Simulation& simulation, const std::vector<Solid>& solids, const Inertia& inertia,
             const Motion& motion);
        ~Body();

        void Write(const Motion& motion);
        Motion Read() const;

    private:
        struct Parts;

        std::unique_ptr<Parts> _parts;
    };

    Simulation();
    ~Simulation();

    void Step(float seconds);

private:
    struct Space;

    std::unique_ptr<Space> _space;
};

}  // namespace QZ::Vorlund::Engine
