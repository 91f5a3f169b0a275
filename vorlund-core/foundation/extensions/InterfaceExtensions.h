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

/// Gives the image's rectangle the texture's proportions, as large as fits the parent less the
/// share `padding`, and returns its size. Without a texture that is zero.
Vector2 SizeToParent(const Ref<RawImage>& image, const Ref<RectTransform>& parent,
                     const Ref<RectTransform>& imageTransform, float padding = 0);
/// Where the camera shows the target, in canvas units from the canvas's middle.
Vector3 GetWorldToCanvasPoint(const Ref<Canvas>& canvas, const Ref<Camera>& camera,
                              const Ref<Transform>& target);

}  // namespace KUIExtension

}  // namespace QZ::Vorlund::Core
