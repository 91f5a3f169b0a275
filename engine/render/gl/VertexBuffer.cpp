/*
 * Wraps a vertex array with its vertex and index buffers. The constructor records the attribute
 * layout, Fill replaces the contents, and the draw calls then need just the array bound.
 */
#include "engine/render/gl/VertexBuffer.h"

#include <GLES3/gl3.h>

#include <numeric>

namespace QZ::Vorlund::Engine {

VertexBuffer::VertexBuffer(std::initializer_list<int> layout) {
    glGenVertexArrays(1, &_array);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // A vertex array remembers its index buffer, so Fill and DrawIndexed need not bind it again.
    // The GL_ARRAY_BUFFER binding is not remembered, so Fill repeats that one.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    const GLsizei stride = std::accumulate(layout.begin(), layout.end(), 0) * sizeof(float);
    GLuint location = 0;
    std::uintptr_t offset = 0;
    for (const int floats : layout) {
        glEnableVertexAttribArray(location);
        // Each attribute takes the buffer bound now. A layout of 3, 3, 4 gives a stride of 40
        // bytes and offsets 0, 12 and 24.
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
        offset += floats * sizeof(float);
    }
}

VertexBuffer::~VertexBuffer() {
    glDeleteVertexArrays(1, &_array);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

void VertexBuffer::Fill(std::span<const std::byte> vertices,
                        std::span<const std::uint32_t> indices) {
    // Without indices this becomes 0, and DrawIndexed then draws nothing.
    _indexCount = static_cast<int>(indices.size());
    const GLenum usage = indices.empty() ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
}

void VertexBuffer::DrawIndexed() const {
    glBindVertexArray(_array);
    glDrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr);
}

// Both numbers count vertices, not bytes or triangles.
void VertexBuffer::DrawTriangles(std::size_t first, std::size_t count) const {
    glBindVertexArray(_array);
    glDrawArrays(GL_TRIANGLES, GLint(first), GLsizei(count));
}

void VertexBuffer::DrawLines(std::size_t count) const {
    glBindVertexArray(_array);
    glDrawArrays(GL_LINES, 0, GLsizei(count));
}

}  // namespace QZ::Vorlund::Engine
