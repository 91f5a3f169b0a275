#pragma once

#include <deque>
#include <map>

#include "engine/render/Texture.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/VertexBuffer.h"
#include "engine/render/mesh/Mesh.h"

namespace QZ::Vorlund::Engine {

/// The graphics card's copies of shaders, meshes and textures, each made when first drawn.
class Resources {
public:
    /// Builds the shader with those `Shaders::Feature` bits, and puts it in use.
    Program& Use(const Shader& shader, int features = 0);
    const VertexBuffer& Buffer(Mesh& mesh, int section);
    /// Shaders read its colours multiplied by their alpha.
    void Bind(Texture& texture);
    /// Frees the copies of assets that have been destroyed.
    void Sweep();

private:
    struct TextureCopy {
        TextureCopy();
        TextureCopy(const TextureCopy&) = delete;
        ~TextureCopy();

        unsigned id = 0;
        int revision = -1;
    };

    std::map<std::pair<const Shader*, int>, Program> _programs;
    std::unordered_map<Ref<Mesh>, std::deque<VertexBuffer>> _meshes;
    std::unordered_map<Ref<Texture>, TextureCopy> _textures;
};

}  // namespace QZ::Vorlund::Engine
