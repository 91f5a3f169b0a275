/*
 * Sizes a raw image to its parent without distorting it, and turns a world position into a place
 * on a canvas.
 */
#include "vorlund-core/foundation/extensions/UIExtensions.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace QZ::Vorlund::Core {

Vector2 KUIExtension::SizeToParent(const Ref<RawImage>& image, const Ref<RectTransform>& parent,
                                   const Ref<RectTransform>& imageRectangle, float padding) {
    if (!image->texture) {
        imageRectangle->SetSize({});
    } else if (parent) {
        Vector2 room = parent->Size() * (1 - padding);
        // On its side, at 90 or 270 degrees, the picture's width runs along the parent's height.
        if (RoundToInt(imageRectangle->GetTransform()->EulerAngles().z) % 180 == 90)
            std::swap(room.x, room.y);
        const Vector2 picture = image->texture->Size();
        // The tighter axis decides: a room of 200 by 100 and a picture of 400 by 100 give 0.5 and
        // 1, so 200 by 50.
        imageRectangle->SetSize(picture * std::min(room.x / picture.x, room.y / picture.y));
    }
    return imageRectangle->Size();
}

Vector3 KUIExtension::GetWorldToCanvasPoint(const Ref<Canvas>& canvas, const Ref<Camera>& camera,
                                            const Ref<Transform>& transform) {
    const Vector2 viewport = camera->WorldToViewportPoint(transform->Position());
    // Viewport 0.5 is the middle, so 0.75 on a canvas 800 wide gives 200.
    return {(viewport - 0.5f) * canvas->Size(), 0};
}

}  // namespace QZ::Vorlund::Core
