#pragma once

#include "engine/render/Texture.h"

namespace QZ::Vorlund::Engine {

/// Names a value that the shaders read, such as "_Lerp". The same in every world, so it can be a
/// constant.
class PropertyId {
public:
    constexpr explicit PropertyId(std::string_view name) {
        for (const char letter : name) _hash = _hash * 131 + static_cast<unsigned char>(letter);
    }
    bool operator==(const PropertyId&) const = default;
    std::uint64_t Hash() const { return _hash; }

private:
    std::uint64_t _hash = 0;
};

/// Values that one renderer uses in place of its materials' own.
class MaterialPropertyBlock {
public:
    void SetFloat(PropertyId id, float value) { _floats[id.Hash()] = value; }
    float GetFloat(PropertyId id, float fallback = 0) const;

private:
    OrderedMap<std::uint64_t, float> _floats;
};

enum class Blend { Opaque, Alpha, Additive };

/// How a surface, a line or a particle looks. See docs/services/render.md.
class Material final : public DataAsset {
public:
    /// Rows of windows on the sides of boxes, some of them lit.
    struct Windows {
        static void Describe(TypeBuilder<Windows> type);

        /// The wall that one window takes; zero for no windows.
        Vector2 spacing;
        Vector2 pane{0.55f, 0.5f};
        float lit = 0.35f;
        Color color{1, 0.78f, 0.42f, 1};
        Color otherColor{0.5f, 0.8f, 1, 1};
    };

    /// A glow that rises through the mesh as a property goes from 0 to 1.
    struct Fill {
        static void Describe(TypeBuilder<Fill> type);

        std::string property;
        float value = 0;
        Color color = Colors::White;
        /// The heights in the mesh for 0 and for 1. Where they are equal, all of it fades in.
        Vector2 heights;
    };

    static constexpr PropertyId MainTexture{"_MainTex"}, NoiseTexture{"_Noise"};

    static void Describe(TypeBuilder<Material> type);

    /// How often a pattern repeats; once by default.
    Vector2 GetTextureScale(PropertyId id) const;
    void SetTextureScale(PropertyId id, Vector2 scale) { _textureScales[id.Hash()] = scale; }

    Color color = Colors::White;
    Blend blend = Blend::Opaque;
    Ref<Texture> texture;
    bool fog = true;

    // For meshes.
    bool unlit = false;
    Color emission = Colors::Black;
    Color rim = Colors::Black;
    float gloss = 0;
    Windows windows;
    Fill fill;

    // For lines, particles and halos.
    float softness = 1;
    float core = 0;
    float ripple = 0;
    float scroll = 0;

private:
    OrderedMap<std::uint64_t, Vector2> _textureScales;
};

}  // namespace QZ::Vorlund::Engine
