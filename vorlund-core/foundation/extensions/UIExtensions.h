#pragma once

#include "engine/ui/Graphic.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace QZ::Vorlund::Engine

namespace QZ::Vorlund::Core {

namespace KImageExtensions {

inline float GetAlpha(const Ref<Image>& image) {
    return image->color.a;
}
inline void SetAlpha(const Ref<Image>& image, float alpha) {
    image->color.a = alpha;
}

}  // namespace KImageExtensions

namespace KUIExtension {

/// Fits the rectangle into the parent with the texture's proportions, and returns its size; without
/// a texture that is zero. `padding` is the share of the parent that stays free.
Vector2 SizeToParent(const Ref<RawImage>& image, const Ref<RectTransform>& parent,
                     const Ref<RectTransform>& imageRectangle, float padding);
/// Where the camera shows the transform, in canvas units from the canvas's middle.
Vector3 GetWorldToCanvasPoint(const Ref<Canvas>& canvas, const Ref<Camera>& camera,
                              const Ref<Transform>& transform);

}  // namespace KUIExtension

}  // namespace QZ::Vorlund::Core
