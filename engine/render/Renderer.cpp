/*
 * Keeps a renderer's materials by slot and draws halos. The first slot has two layers: the shared
 * material, and a private copy that OwnMaterial makes on demand and that hides the shared one
 * until another material is set. The renderer owns only that copy, and destroys it when replaced
 * or when it is itself destroyed.
 */
#include "engine/render/Renderer.h"

namespace QZ::Vorlund::Engine {

void Renderer::Describe(TypeBuilder<Renderer> type) {
    type.Base<Component>()
        .Field("material", &Renderer::_material)
        .Field("moreMaterials", &Renderer::_moreMaterials)
        .Field("tint", &Renderer::_tint)
        .Method("SetSharedMaterial", &Renderer::SetSharedMaterial)
        .Method("SetTint", &Renderer::SetTint);
}

Ref<Material> Renderer::SharedMaterial(int slot) const {
    // Slot 0 is stored apart, so slot 2 is entry 1 here. With two entries, slot 3 gets the first
    // slot's material.
    if (slot > 0 && slot <= std::ssize(_moreMaterials)) return _moreMaterials[slot - 1];
    return _ownMaterial ? _ownMaterial : _material;
}

void Renderer::SetMaterialAt(int slot, const Ref<Material>& material) {
    if (slot < 0 || slot > std::ssize(_moreMaterials)) {
        throw std::out_of_range(fmt::format("{} has no material slot {}", ToString(), slot));
    }
    if (slot > 0) {
        _moreMaterials[slot - 1] = material;
    } else if (material != SharedMaterial()) {
        // Setting the material already shown does nothing, or else passing in the private copy
        // would destroy the very material being set. The member is emptied first, so it never
        // refers to a destroyed copy.
        Destroy(std::exchange(_ownMaterial, nullptr));
        _material = material;
    }
}

Ref<Material> Renderer::OwnMaterial() {
    if (!_ownMaterial) _ownMaterial = _material ? Duplicate(_material) : CreateAsset<Material>();
    return _ownMaterial;
}

void Renderer::WhenDestroyed() {
    Destroy(_ownMaterial);
}

void Halo::Describe(TypeBuilder<Halo> type) {
    type.Base<Renderer>().Field("center", &Halo::_center).Field("size", &Halo::_size);
}

Bounds Halo::GetBounds() {
    const Transform& transform = *GetTransform();
    // Extents are half sizes, and only the x scale counts, which keeps the spot round.
    return {transform.TransformPoint(_center), Vector3(_size / 2 * transform.WorldScale().x)};
}

void Halo::Submit(DrawList& list) {
    const Bounds bounds = GetBounds();
    const View& view = list.view;
    // Drawn nearer and smaller, so that what it surrounds does not cut into it.
    const float nearer = std::min(bounds.extents.x / Distance(bounds.center, view.position), 0.5f);
    // Shrinks in step with the distance, so the apparent size holds. A radius of 1 at distance 4
    // gives 0.25: the spot is drawn at distance 3 with radius 0.75. The cap of 0.5 stops it
    // halfway when the camera is close.
    const float radius = bounds.extents.x * (1 - nearer);
    list.AddSpot(Lerp(bounds.center, view.position, nearer), view.right * radius, view.up * radius,
                 Tint());
    list.CloseEffect(SharedMaterial().Get());
}

}  // namespace QZ::Vorlund::Engine
