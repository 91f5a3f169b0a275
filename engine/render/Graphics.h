#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace QZ::Vorlund::Engine {

class Camera;
class Resources;

/// Draws the world. It needs no GL context until it first does.
class Graphics {
public:
    Graphics();
    ~Graphics();

    /// Draws the main camera, its stack and the interface into the open window.
    void DrawToWindow();
    /// The same picture, read back.
    Bitmap CaptureScreen();
    /// What one camera sees, without its stack and without the interface.
    Bitmap Capture(const Camera& camera, Vector2Int size);

    bool showsGizmos = false;

private:
    void Prepare();
    void DrawScreen();
    void DrawCamera(const Camera& camera, Vector2Int size, bool isStacked);

    std::unique_ptr<Resources> _resources;
};

}  // namespace QZ::Vorlund::Engine
