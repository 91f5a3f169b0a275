#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// The content's "@settings/Physics": gravity, and which layers pass through each other.
class PhysicsSettings : public DataAsset {
public:
    static void Describe(TypeBuilder<PhysicsSettings> type);
    /// The content's settings, or else the defaults.
    static Ref<PhysicsSettings> Load();

    Vector3 Gravity() const { return _gravity; }
    /// For each layer, those that it meets. Two layers meet when neither rules the other out.
    std::array<LayerMask, 32> LayerMatrix() const;

private:
    struct LayerRule {
        static void Describe(TypeBuilder<LayerRule> type);

        int layer = 0;
        LayerMask meets = AllLayers;
        LayerMask ignores;
    };

    Vector3 _gravity{0, -9.81f, 0};
    std::vector<LayerRule> _layers;
};

/// What a collider's surface is made of.
class PhysicMaterial : public DataAsset {
public:
    static constexpr float DefaultFriction = 0.6f;

    static void Describe(TypeBuilder<PhysicMaterial> type);

    float Friction() const { return std::max(_friction, 0.0f); }

private:
    float _friction = DefaultFriction;
};

}  // namespace QZ::Vorlund::Engine
