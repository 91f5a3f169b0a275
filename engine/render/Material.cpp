/*
 * Describes a material's fields by name and answers lookups of values kept by property. Both
 * lookups go by the id's hash and have an answer for a property that was never set, so callers
 * need not test for one first.
 */
#include "engine/render/Material.h"

namespace QZ::Vorlund::Engine {

float MaterialPropertyBlock::GetFloat(PropertyId id, float fallback) const {
    // A stored 0 is found and returned as 0. The fallback serves only when there is no entry.
    const float* value = _floats.Find(id.Hash());
    return value ? *value : fallback;
}

void Material::Windows::Describe(TypeBuilder<Windows> type) {
    type.Field("spacing", &Windows::spacing)
        .Field("pane", &Windows::pane)
        .Field("lit", &Windows::lit)
        .Field("color", &Windows::color)
        .Field("otherColor", &Windows::otherColor);
}

void Material::Fill::Describe(TypeBuilder<Fill> type) {
    type.Field("property", &Fill::property)
        .Field("value", &Fill::value)
        .Field("color", &Fill::color)
        .Field("heights", &Fill::heights);
}

// The texture scales are not among these fields, and change through SetTextureScale.
void Material::Describe(TypeBuilder<Material> type) {
    type.Base<DataAsset>()
        .Field("color", &Material::color)
        .Field("blend", &Material::blend)
        .Field("texture", &Material::texture)
        .Field("fog", &Material::fog)
        .Field("unlit", &Material::unlit)
        .Field("emission", &Material::emission)
        .Field("rim", &Material::rim)
        .Field("gloss", &Material::gloss)
        .Field("windows", &Material::windows)
        .Field("fill", &Material::fill)
        .Field("softness", &Material::softness)
        .Field("core", &Material::core)
        .Field("ripple", &Material::ripple)
        .Field("scroll", &Material::scroll);
}

Vector2 Material::GetTextureScale(PropertyId id) const {
    const Vector2* scale = _textureScales.Find(id.Hash());
    // An unset scale counts as 1 both ways, which shows the pattern once.
    return scale ? *scale : Vector2(1);
}

}  // namespace QZ::Vorlund::Engine
