#pragma once

#include "engine/render/Material.h"
#include "engine/render/Roster.h"
#include "engine/render/View.h"
#include "engine/render/mesh/Mesh.h"

namespace QZ::Vorlund::Engine {

/// A corner of a line, a particle or a halo.
struct EffectVertex {
    Vector3 position;
    /// From the middle of the soft shape: it has faded out at a length of 1.
    Vector2 offset;
    /// From 0 to 1 along a line.
    float along = 0;
    Color color;
};

/// All that one view shows, ready to draw. It points at its sources, so it must not be kept.
class DrawList {
public:
    /// A section of a mesh, or else a run of `effectVertices`, three to a triangle.
    struct Item {
        bool IsSolid() const { return mesh && material->blend == Blend::Opaque; }

        const Material* material = nullptr;
        Bounds bounds;
        Color tint = Colors::White;

        Mesh* mesh = nullptr;
        int section = 0;
        Matrix4x4 placement;
        const MaterialPropertyBlock* block = nullptr;

        std::size_t firstVertex = 0, vertexCount = 0;
        /// Items are drawn in rising order: solid ones from near to far, then the rest back again.
        std::pair<bool, float> order;
    };

    /// Gathers what is switched on, on those layers, and in sight.
    DrawList(const View& view, LayerMask layers);

    /// Without a material, a mesh is plain white and an effect glows.
    void AddMesh(Item item);
    void AddQuad(const std::array<EffectVertex, 4>& corners);
    /// A soft spot that reaches `right` and `up` from its centre.
    void AddSpot(Vector3 center, Vector3 right, Vector3 up, Color color);
    /// Makes one item of the quads and spots that were added since the last call.
    void CloseEffect(const Material* material, Color tint = Colors::White);

    const View view;
    std::vector<Item> items;
    std::vector<EffectVertex> effectVertices;

private:
    void Add(Item item);

    std::size_t _closedVertices = 0;
};

/// A component that cameras draw.
class Drawable : public OnRoster<Drawable> {
public:
    virtual void Submit(DrawList& list) = 0;
};

}  // namespace QZ::Vorlund::Engine
