#pragma once

#include "engine/render/Bitmap.h"

namespace QZ::Vorlund::Engine {

/// A picture with depth to draw into, away from the screen.
class RenderTarget {
public:
    /// With `samples` above 1, edges are smoothed.
    RenderTarget(Vector2Int size, int samples);
    RenderTarget(const RenderTarget&) = delete;
    ~RenderTarget();

    /// What is drawn from now on goes here.
    void Bind() const;
    Bitmap Read() const;

private:
    void Release() const;

    Vector2Int _size;
    int _samples;
    unsigned _frame = 0, _color = 0, _depth = 0;
};

}  // namespace QZ::Vorlund::Engine
