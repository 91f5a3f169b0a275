#pragma once

#include <span>

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// Vertices, and perhaps their indices, in the graphics card's memory.
class VertexBuffer {
public:
    /// How many floats each of a vertex's attributes has, in the order of their locations.
    explicit VertexBuffer(std::initializer_list<int> layout);
    VertexBuffer(const VertexBuffer&) = delete;
    ~VertexBuffer();

    template <class V>
    void Fill(const std::vector<V>& vertices, std::span<const std::uint32_t> indices = {}) {
        Fill(std::as_bytes(std::span(vertices)), indices);
    }

    void DrawIndexed() const;
    void DrawTriangles(std::size_t first, std::size_t count) const;
    void DrawLines(std::size_t count) const;

private:
    void Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    unsigned _array = 0;
    unsigned _vertices = 0, _indices = 0;
    int _indexCount = 0;
};

}  // namespace QZ::Vorlund::Engine
