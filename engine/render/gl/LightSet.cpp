/*
 * Gathers the lights that matter to one view and hands them to shader programs. The constructor
 * reads the roster once, so later changes to lights do not show in an existing set. Choose then
 * picks the point lights for one box, and ApplyChosen sends the latest pick, so the two must be
 * called in that order for each box.
 */
#include "engine/render/gl/LightSet.h"

#include "engine/render/gl/Shaders.h"

namespace QZ::Vorlund::Engine {

LightSet::LightSet(const View& view) : _eye(view.position) {
    for (const Light* light : Roster<Light>::All()) {
        const Transform& transform = *light->GetTransform();
        const Vector3 color = light->color.Rgb() * light->intensity;
        if (light->kind == LightKind::Directional) {
            // With several directional lights, the last on the roster wins.
            _sunWay = transform.Forward();
            _sunColor = color;
        } else if (light->intensity > 0 &&
                   view.Sees({transform.Position(), Vector3(light->range)})) {
            _points.push_back({transform.Position(), light->range, color});
        }
    }
    // Nearest to the eye first, which decides who is kept when Choose runs out of room. Ties stay
    // in roster order.
    std::ranges::stable_sort(
        _points, {}, [&](const PointLight& light) { return SqrLength(light.position - _eye); });
}

void LightSet::ApplySun(Program& program) const {
    program.Set("sunWay", _sunWay);
    program.Set("sunColor", _sunColor);
}

bool LightSet::Choose(const Bounds& bounds) {
    _chosenPlaces.clear();
    _chosenColors.clear();
    for (const PointLight& light : _points) {
        // The point of the box closest to the light, which is the light's own position when it is
        // inside.
        const Vector3 nearest = glm::clamp(light.position, bounds.Min(), bounds.Max());
        if (Distance(nearest, light.position) >= light.range) continue;
        // Places are relative to the eye. A range of 4 is sent as 0.0625, and a range of 0 never
        // gets here, as the test above skips it.
        _chosenPlaces.emplace_back(light.position - _eye, 1 / (light.range * light.range));
        _chosenColors.emplace_back(light.color, 0);
        if (_chosenPlaces.size() == Shaders::MostLights) break;
    }
    return !_chosenPlaces.empty();
}

void LightSet::ApplyChosen(Program& program) const {
    program.Set("lightCount", static_cast<int>(_chosenPlaces.size()));
    program.Set("lightPlaces", _chosenPlaces);
    program.Set("lightColors", _chosenColors);
}

}  // namespace QZ::Vorlund::Engine
