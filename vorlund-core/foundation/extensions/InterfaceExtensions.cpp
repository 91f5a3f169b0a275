/*
 * Fits an image's rectangle into its parent and maps a world position to a canvas position.
 */
#include "vorlund-core/foundation/extensions/InterfaceExtensions.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace QZ::Vorlund::Core {

Vector2 KUIExtension::SizeToParent(const Ref<RawImage>& image, const Ref<RectTransform>& parent,
                                   const Ref<RectTransform>& imageTransform, float padding) {
    if (!image->texture) {
        imageTransform->SetSize({});
    } else if (parent) {
        Vector2 room = parent->Size() * (1 - padding);
        // At a quarter turn the image's width runs along the parent's height. Both 90 and 270
        // leave 90 here.
        if (RoundToInt(imageTransform->GetTransform()->EulerAngles().z) % 180 == 90) {
            std::swap(room.x, room.y);
        }
        const Vector2 shape = image->texture->Size();
        // The smaller ratio fits both sides: a 400 x 100 texture in a room of 200 x 100 is halved
        // to 200 x 50.
        imageTransform->SetSize(shape * std::min(room.x / shape.x, room.y / shape.y));
    }
    return imageTransform->Size();
}

Vector3 KUIExtension::GetWorldToCanvasPoint(const Ref<Canvas>& canvas, const Ref<Camera>& camera,
                                            const Ref<Transform>& target) {
    const Vector2 viewport(camera->WorldToViewportPoint(target->Position()));
    // The viewport's middle is 0.5, so (0.75, 0.5) on a canvas of 800 x 600 gives (200, 0).
    return {(viewport - 0.5f) * canvas->Size(), 0};
}

}  // namespace QZ::Vorlund::Core
