/*
 * Describes the physics assets to the type system, finds the settings and turns their layer rules
 * into a table of which layers meet.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/content/ContentLibrary.h"
#include "engine/scene/LayerNames.h"

namespace QZ::Vorlund::Engine {

void PhysicsSettings::Describe(TypeBuilder<PhysicsSettings> type) {
    type.Base<DataAsset>()
        .Field("gravity", &PhysicsSettings::_gravity)
        .Field("layers", &PhysicsSettings::_layers);
}

void PhysicsSettings::LayerRule::Describe(TypeBuilder<LayerRule> type) {
    type.Field("layer", &LayerRule::layer, &LayerNames::Read)
        .Field("meets", &LayerRule::meets)
        .Field("ignores", &LayerRule::ignores);
}

Ref<PhysicsSettings> PhysicsSettings::Load() {
    const auto given = Service<ContentLibrary>().Find<PhysicsSettings>("@settings/Physics");
    return given ? given : CreateAsset<PhysicsSettings>("Physics");
}

std::array<LayerMask, 32> PhysicsSettings::LayerMatrix() const {
    std::array<LayerMask, 32> matrix;
    matrix.fill(AllLayers);
    // The table starts full and rules only clear bits, so their order does not matter and no rule
    // can bring back a pair that another has ruled out.
    for (const LayerRule& rule : _layers) {
        for (int other = 0; other < 32; ++other) {
            if (rule.meets.Contains(other) && !rule.ignores.Contains(other)) continue;
            // Both rows are cleared to keep the table symmetric: a rule by which layer 3 ignores 5
            // clears bit 5 of row 3 and bit 3 of row 5.
            matrix[rule.layer].value &= ~(1 << other);
            matrix[other].value &= ~(1 << rule.layer);
        }
    }
    return matrix;
}

void PhysicMaterial::Describe(TypeBuilder<PhysicMaterial> type) {
    type.Base<DataAsset>().Field("friction", &PhysicMaterial::_friction);
}

}  // namespace QZ::Vorlund::Engine
