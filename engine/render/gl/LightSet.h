#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/View.h"
#include "engine/render/gl/Program.h"

namespace QZ::Vorlund::Engine {

/// The lights that matter to one view.
class LightSet {
public:
    explicit LightSet(const View& view);

    void ApplySun(Program& program) const;
    /// Picks the point lights that reach the box, those nearest the eye first; false for none.
    bool Choose(const Bounds& bounds);
    void ApplyChosen(Program& program) const;

private:
    struct PointLight {
        Vector3 position;
        float range;
        Vector3 color;
    };

    Vector3 _eye;
    Vector3 _sunWay, _sunColor;
    std::vector<PointLight> _points;
    std::vector<Vector4> _chosenPlaces, _chosenColors;
};

}  // namespace QZ::Vorlund::Engine
