#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/LightSet.h"
#include "engine/render/gl/Resources.h"

namespace QZ::Vorlund::Engine {

/// Draws one view: the solid things, the sky behind them, then what light passes through.
class ScenePass {
public:
    ScenePass(Resources& resources, const DrawList& list, bool showsSky);

    void Draw();

private:
    void DrawMesh(const DrawList::Item& item);
    void DrawEffect(const DrawList::Item& item);
    void DrawSky();
    Program& Use(const Shader& shader, int features, const Material& material);
    Program& Use(const Shader& shader, int features = 0);

    Resources& _resources;
    const DrawList& _list;
    const bool _showsSky;
    const Atmosphere& _atmosphere = Atmosphere::Current();
    LightSet _lights;
    VertexBuffer _effects{3, 3, 4};
    /// The programs that have been told of this view.
    std::vector<const Program*> _told;
};

}  // namespace QZ::Vorlund::Engine
