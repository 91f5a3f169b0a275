#pragma once

#include "engine/render/Roster.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"

namespace QZ::Vorlund::Engine {

/// Looks along its object's forward. The screen shows the main camera, then those of its stack.
class Camera final : public OnRoster<Camera> {
public:
    static void Describe(TypeBuilder<Camera> type);
    /// The first camera that is switched on and whose object is tagged "MainCamera", if any.
    static Ref<Camera> Main();

    /// For a picture with the screen's proportions, or with `aspect` as its width over its height.
    View GetView() const;
    View GetView(float aspect) const;

    /// The viewport runs from (0, 0) at the bottom left to (1, 1), the screen in pixels. z is the
    /// distance ahead of the camera, and negative behind it.
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    /// Starts on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;

    /// Draws what it sees into a render target of that size, and reads that back.
    Bitmap Render(Vector2Int size) const;

    /// From the bottom of the picture to its top, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 300;
    /// Above zero, there is no perspective, and this is half the height that is seen.
    float orthographicSize = 0;
    LayerMask cullingMask = AllLayers;
    /// Without the sky there is no fog either, and the background colour shows.
    bool showsSky = true;
    Color backgroundColor = Colors::Black;
    /// Each draws in front of all before it, while it is switched on.
    std::vector<Ref<Camera>> stack;
};

}  // namespace QZ::Vorlund::Engine
