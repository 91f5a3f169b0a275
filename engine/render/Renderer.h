#pragma once

#include "engine/render/DrawList.h"

namespace QZ::Vorlund::Engine {

/// Shows something with a material in each of its slots.
class Renderer : public Drawable {
public:
    static void Describe(TypeBuilder<Renderer> type);

    /// In world space.
    virtual Bounds GetBounds() = 0;

    /// A slot that has none shows the first slot's.
    Ref<Material> SharedMaterial(int slot = 0) const;
    void SetSharedMaterial(const Ref<Material>& material) { SetMaterialAt(0, material); }
    /// Throws `std::out_of_range` for a slot that the renderer does not have.
    void SetMaterialAt(int slot, const Ref<Material>& material);
    /// The first slot's material, made this renderer's own copy so that it can be changed.
    Ref<Material> OwnMaterial();

    const MaterialPropertyBlock& PropertyBlock() const { return _block; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
    /// Multiplies the materials' colours.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

protected:
    void WhenDestroyed() override;

private:
    Ref<Material> _material;
    /// For slots 1 and up.
    std::vector<Ref<Material>> _moreMaterials;
    Color _tint = Colors::White;
    Ref<Material> _ownMaterial;
    MaterialPropertyBlock _block;
};

/// A soft spot of light that always faces the camera.
class Halo final : public Renderer {
public:
    static void Describe(TypeBuilder<Halo> type);

    Bounds GetBounds() override;
    void Submit(DrawList& list) override;

private:
    Vector3 _center;
    float _size = 1;
};

}  // namespace QZ::Vorlund::Engine
