/*
 * Collects what one view has to draw and puts it in drawing order. The constructor lets each
 * `Drawable` on the wanted layers submit itself, and those calls come back through `AddMesh`, or
 * through `AddQuad` and `AddSpot` followed by `CloseEffect`. Both ways end in `Add`, which drops
 * what is out of sight and sets the sort key.
 */
#include "engine/render/DrawList.h"

namespace QZ::Vorlund::Engine {

namespace {

struct DefaultMaterials {
    DefaultMaterials() { effect.blend = Blend::Additive; }

    Material mesh, effect;
};

}  // namespace

DrawList::DrawList(const View& view, LayerMask layers) : view(view) {
    for (Drawable* drawable : Roster<Drawable>::All()) {
        if (layers.Contains(drawable->GetGameObject()->Layer())) drawable->Submit(*this);
    }
    // Stable, so items with equal keys keep the order in which they were submitted.
    std::ranges::stable_sort(items, {}, &Item::order);
}

void DrawList::AddMesh(Item item) {
    // Must come before `Add`, where `IsSolid` reads the material of a mesh.
    if (!item.material) item.material = &Service<DefaultMaterials>().mesh;
    item.bounds = item.mesh->Sections()[item.section].bounds.Transformed(item.placement);
    Add(item);
}

void DrawList::AddQuad(const std::array<EffectVertex, 4>& corners) {
    // The corners must go round the quad, since both triangles share the diagonal from 0 to 2.
    for (const int corner : {0, 1, 2, 0, 2, 3}) effectVertices.push_back(corners[corner]);
}

void DrawList::AddSpot(Vector3 center, Vector3 right, Vector3 up, Color color) {
    const auto corner = [&](float x, float y) {
        return EffectVertex{center + right * x + up * y, {x, y}, 0, color};
    };
    // Offsets are 1 at the middle of each side and about 1.41 at the corners, so the round spot
    // just touches the sides.
    AddQuad({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
}

void DrawList::CloseEffect(const Material* material, Color tint) {
    // Takes the vertices from the last mark to the end and moves the mark. With the mark at 6, two
    // spots add 12 vertices, giving a first of 6 and a new mark of 18. Vertices that are never
    // closed belong to no item.
    const std::size_t first = std::exchange(_closedVertices, effectVertices.size());
    if (first == _closedVertices) return;
    Vector3 min = effectVertices[first].position, max = min;
    for (std::size_t i = first; i < _closedVertices; ++i) {
        min = glm::min(min, effectVertices[i].position);
        max = glm::max(max, effectVertices[i].position);
    }
    Add({.material = material ? material : &Service<DefaultMaterials>().effect,
         .bounds = Bounds::Between(min, max),
         .tint = tint,
         .firstVertex = first,
         .vertexCount = _closedVertices - first});
}

void DrawList::Add(Item item) {
    if (!view.Sees(item.bounds)) return;
    const Vector3 away = item.bounds.center - view.position;
    // A solid goes by its farthest corner, so that the ground comes after what stands on it.
    const bool solid = item.IsSolid();
    // False sorts before true, so solids lead. A ground centred 2 below the view with extents of
    // 50 gets about 70.7 and follows a crate 5 ahead, at about 5.5. The rest use negative
    // distance: -10 comes before -4.
    item.order = {!solid, solid ? Length(glm::abs(away) + item.bounds.extents) : -Length(away)};
    items.push_back(item);
}

}  // namespace QZ::Vorlund::Engine
