/*
 * Finds the main camera and converts between the world and its picture. GetView builds the
 * projection, and the methods that map world points go through its matrix. ViewportPointToRay
 * instead works back from the lens settings by trigonometry, so the two must change together.
 */
#include "engine/camera/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"

namespace QZ::Vorlund::Engine {

void Camera::Describe(TypeBuilder<Camera> type) {
    type.Base<Component>()
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("showsSky", &Camera::showsSky)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("stack", &Camera::stack);
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : Roster<Camera>::All()) {
        if (camera->GetGameObject()->Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

View Camera::GetView() const {
    return GetView(static_cast<float>(Screen::Width()) / Screen::Height());
}

View Camera::GetView(float aspect) const {
    // Half the height and half the width: a size of 5 at an aspect of 2 shows 20 by 10 units.
    const float top = orthographicSize, right = top * aspect;
    return {GetTransform()->Position(), GetTransform()->Rotation(),
            top > 0 ? glm::orthoLH_NO(-right, right, -top, top, nearClip, farClip)
                    : glm::perspectiveLH_NO(fieldOfView * Deg2Rad, aspect, nearClip, farClip)};
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const View view = GetView();
    const Vector4 clip = view.worldToClip * Vector4(point, 1);
    // In perspective, w is 0 for a point level with the camera, which has no place in the picture;
    // it is given the centre.
    const Vector2 flat = clip.w == 0 ? Vector2() : Vector2(clip) / clip.w;
    return {flat / 2.0f + 0.5f, Dot(point - view.position, view.forward)};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    // Scales x and y to pixels but leaves the distance: (0.5, 0.5, 7) on a 1920 by 1080 screen
    // becomes (960, 540, 7).
    return WorldToViewportPoint(point) * Vector3(Screen::Size(), 1);
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    const View view = GetView();
    // Measured in half heights from the centre: at 1920 by 1080 the top right corner is about
    // (1.78, 1).
    const Vector2 flat = (point * 2.0f - 1.0f) * Vector2(Screen::Size()) / float(Screen::Height());
    const Vector3 aside = view.right * flat.x + view.up * flat.y;
    if (orthographicSize > 0) {
        return {view.position + view.forward * nearClip + aside * orthographicSize, view.forward};
    }
    // Reaches exactly 1 along forward, so scaling by nearClip lands on the near plane. Normalised
    // first, it would fall short away from the centre.
    const Vector3 ahead = view.forward + aside * std::tan(fieldOfView * Deg2Rad / 2);
    return {view.position + ahead * nearClip, Normalized(ahead)};
}

Bitmap Camera::Render(Vector2Int size) const {
    return Service<Graphics>().Capture(*this, size);
}

}  // namespace QZ::Vorlund::Engine
