/*
 * Draws the items of one list in order, through programs and buffers held by Resources. Draw sets
 * the GL state for each stage, and DrawMesh, DrawEffect and DrawSky set the uniforms that differ
 * from item to item. The Use overloads pick the program and give it the view's values once per
 * pass. The list and the resources are held by reference and must outlive the pass.
 */
#include "engine/render/gl/ScenePass.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

namespace QZ::Vorlund::Engine {

namespace {

/// The fill's colour, and the height in the mesh up to which it shows.
Vector4 FillOf(const DrawList::Item& item) {
    const Material::Fill& fill = item.material->fill;
    // A zero colour adds nothing in the shader, whatever the height.
    if (fill.property.empty()) return {};
    const float value = item.block->GetFloat(PropertyId(fill.property), fill.value);
    // With equal heights the value sets the brightness instead, and the huge height covers the
    // whole mesh. Otherwise it sets the level: heights 0 to 2 with value 0.25 fill up to 0.5.
    if (fill.heights.x == fill.heights.y) return {fill.color.Rgb() * Clamp01(value), 1e6f};
    return {fill.color.Rgb(), Lerp(fill.heights.x, fill.heights.y, value)};
}

}  // namespace

ScenePass::ScenePass(Resources& resources, const DrawList& list, bool showsSky)
    : _resources(resources), _list(list), _showsSky(showsSky), _lights(list.view) {
    static_assert(sizeof(EffectVertex) == 10 * sizeof(float));
    _effects.Fill(list.effectVertices);
}

void ScenePass::Draw() {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    auto item = _list.items.begin();
    // Solid items must come first in the list, as this loop stops at the first that is not. A
    // solid one further on would be blended and would leave no depth.
    for (; item != _list.items.end() && item->IsSolid(); ++item) DrawMesh(*item);

    glDisable(GL_CULL_FACE);
    // From here the depth test still hides what lies behind solid things, but nothing drawn hides
    // what comes after it. The sky follows the solids, so it fills just the pixels they left open.
    glDepthMask(GL_FALSE);
    if (_showsSky) DrawSky();
    glEnable(GL_BLEND);
    for (; item != _list.items.end(); ++item) item->mesh ? DrawMesh(*item) : DrawEffect(*item);
    // Clearing the depth buffer obeys this mask too, so it must be on again before the next clear.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void ScenePass::DrawMesh(const DrawList::Item& item) {
    const Material& material = *item.material;
    const Material::Windows& windows = material.windows;
    // The light set holds one choice at a time, so ApplyChosen below must run before Choose is
    // called for another item.
    const bool lit = !material.unlit && _lights.Choose(item.bounds);
    // The shader divides by the spacing, so a zero either way turns the windows off.
    const bool hasWindows = windows.spacing.x > 0 && windows.spacing.y > 0;
    int features = hasWindows ? Shaders::Windows : 0;
    // Gloss is worked out inside the point light loop, so it is of no use without Lights.
    if (lit) features |= Shaders::Lights | (material.gloss > 0 ? Shaders::Gloss : 0);

    Program& program = Use(Shaders::Solid, features, material);
    program.Set("placement", item.placement);
    program.Set("tint", (material.color * item.tint).Rgba());
    program.Set("emission", material.emission.Rgb());
    program.Set("rim", material.rim.Rgb());
    program.Set("unlit", float(material.unlit));
    program.Set("fill", FillOf(item));
    // The last two numbers steer the output alpha. At alpha 0.5 a blended item writes half its
    // colour with alpha 0.5, an additive one half its colour with alpha 0, and a solid one ignores
    // its alpha.
    program.Set("look",
                Vector3(material.gloss, !item.IsSolid(), material.blend != Blend::Additive));
    if (lit) _lights.ApplyChosen(program);
    if (hasWindows) {
        program.Set("windowGrid", Vector4(windows.spacing, windows.pane));
        program.Set("windowColor", Vector4(windows.color.Rgb(), windows.lit));
        program.Set("otherWindowColor", windows.otherColor.Rgb());
    }
    // A mirroring placement, such as a scale of -1 along x, has a negative determinant and
    // reverses the winding, so culling would otherwise remove the wrong side.
    glFrontFace(glm::determinant(glm::mat3(item.placement)) < 0 ? GL_CCW : GL_CW);
    _resources.Buffer(*item.mesh, item.section).DrawIndexed();
}

void ScenePass::DrawEffect(const DrawList::Item& item) {
    const Material& material = *item.material;
    Program& program = Use(Shaders::Effect, material.ripple > 0 ? Shaders::Ripple : 0, material);
    program.Set("tint", (material.color * item.tint).Rgba());
    // A softness of 0.25 becomes 4, so the spot reaches full strength a quarter of the way in from
    // its edge. The floor of 0.01 keeps the division finite.
    program.Set("look", Vector3(1 / std::max(material.softness, 0.01f), material.core,
                                material.blend != Blend::Additive));
    program.Set("ripple", Vector4(material.ripple, material.scroll * Time::Now(),
                                  material.GetTextureScale(Material::MainTexture).x,
                                  material.GetTextureScale(Material::NoiseTexture).x));
    _effects.DrawTriangles(item.firstVertex, item.vertexCount);
}

void ScenePass::DrawSky() {
    Program& program = Use(Shaders::Sky);
    // Moving by the eye's position first makes the inverse give points relative to the eye, which
    // keeps the numbers small far from the world's origin.
    const Matrix4x4 aboutEye = glm::translate(_list.view.worldToClip, _list.view.position);
    program.Set("clipToWorld", glm::inverse(aboutEye));
    program.Set("stars", _atmosphere.stars);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

Program& ScenePass::Use(const Shader& shader, int features, const Material& material) {
    if (material.texture) _resources.Bind(*material.texture);
    Program& program = Use(shader, features | (material.texture ? Shaders::Textured : 0));
    // Fog from 50 to 250 gives 1 / 200; the floor covers an end at or before the start. Fog is set
    // for each item, since its strength depends on the material.
    const float depth = std::max(_atmosphere.fogEnd - _atmosphere.fogStart, 0.01f);
    const float strength = _showsSky && material.fog ? _atmosphere.fog : 0;
    program.Set("fog", Vector3(_atmosphere.fogStart, 1 / depth, strength));
    return program;
}

Program& ScenePass::Use(const Shader& shader, int features) {
    Program& program = _resources.Use(shader, features);
    // A program keeps its uniforms between draws, so the view's values need setting just once in
    // this pass. Resources has already put the program in use by now.
    if (std::ranges::count(_told, &program)) return program;
    _told.push_back(&program);
    program.Set("worldToClip", _list.view.worldToClip);
    program.Set("eye", _list.view.position);
    program.Set("zenith", _atmosphere.zenith.Rgb());
    program.Set("horizon", _atmosphere.horizon.Rgb());
    program.Set("ambientAbove", _atmosphere.ambientAbove.Rgb());
    program.Set("ambientBelow", _atmosphere.ambientBelow.Rgb());
    _lights.ApplySun(program);
    return program;
}

}  // namespace QZ::Vorlund::Engine
