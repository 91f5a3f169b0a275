/*
 * Adds the components, assets and enums used for drawing to the registry it is given. The structs
 * nested in Material have descriptions of their own but are not added here.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/mesh/Mesh.h"

namespace QZ::Vorlund::Engine {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Light, Atmosphere, LineRenderer, Material>();
    types.Add<BaseMeshRenderer, MeshRenderer, SkinnedMeshRenderer, Renderer, Halo>();
    types.Add<Texture, Sprite, Mesh>();
    types.Add<LightKind, Blend, FigureShape, MeshShape>();
}

}  // namespace QZ::Vorlund::Engine
