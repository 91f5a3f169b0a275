/*
 * Keeps GL programs, vertex buffers and textures in maps keyed by what they were made from, and
 * fills an entry on its first use. Programs are kept per shader and feature set, while a texture
 * is sent again when its revision changes. Sweep drops entries whose mesh or texture is gone; this
 * calls the GL, so its context must be current.
 */
#include "engine/render/gl/Resources.h"

#include <GLES3/gl3.h>

namespace QZ::Vorlund::Engine {

Program& Resources::Use(const Shader& shader, int features) {
    auto found = _programs.find({&shader, features});
    if (found == _programs.end()) {
        const std::string head = Shaders::Preamble(features);
        // The program is built inside the map, since it cannot be copied. Map entries do not move,
        // so ScenePass can hold on to their addresses.
        found =
            _programs.try_emplace({&shader, features}, head + shader.vertex, head + shader.fragment)
                .first;
    }
    found->second.Use();
    return found->second;
}

const VertexBuffer& Resources::Buffer(Mesh& mesh, int section) {
    std::deque<VertexBuffer>& buffers = _meshes[&mesh];
    if (buffers.empty()) {
        static_assert(sizeof(Vertex) == 15 * sizeof(float));
        for (const Mesh::Section& each : mesh.Sections()) {
            // These counts add up to the 15 floats asserted above, and their order matches the
            // attribute locations in the Solid shader. A deque lets buffers be added without
            // moving those already there.
            buffers.emplace_back(std::initializer_list<int>{3, 3, 4, 4, 1})
                .Fill(each.surface.vertices, each.surface.indices);
        }
    }
    return buffers[section];
}

void Resources::Bind(Texture& texture) {
    TextureCopy& copy = _textures[&texture];
    glBindTexture(GL_TEXTURE_2D, copy.id);
    // The exchange stores the new revision and returns the old one: with 3 kept and 4 now, it
    // yields 3 and the upload goes ahead. The bind above comes first because an unchanged texture
    // must still be bound for drawing.
    if (std::exchange(copy.revision, texture.Revision()) == texture.Revision()) return;
    Bitmap bitmap = texture.Pixels();
    for (Pixel& pixel : bitmap.All()) {
        // For example, 200 at alpha 128 becomes 200 * 128 / 255 = 100.
        const auto weighted = [&](int channel) { return std::uint8_t(channel * pixel.a / 255); };
        pixel = {weighted(pixel.r), weighted(pixel.g), weighted(pixel.b), pixel.a};
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.Size().x, bitmap.Size().y, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, bitmap.Data());
    // The minifying filter reads mipmaps, so they must be remade after each upload.
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Resources::Sweep() {
    const auto isGone = [](const auto& entry) { return !entry.first; };
    std::erase_if(_meshes, isGone);
    std::erase_if(_textures, isGone);
}

Resources::TextureCopy::TextureCopy() {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Resources::TextureCopy::~TextureCopy() {
    glDeleteTextures(1, &id);
}

}  // namespace QZ::Vorlund::Engine
