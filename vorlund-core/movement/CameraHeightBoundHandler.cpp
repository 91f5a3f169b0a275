#include "vorlund-core/movement/CameraHeightBoundHandler.h"

#include "engine/scene/LayerNames.h"
#include "vorlund-core/foundation/math/VectorExtensions.h"

namespace QZ::Vorlund::Core {

void CameraHeightBoundHandler::Describe(TypeBuilder<CameraHeightBoundHandler> type) {
    using Self = CameraHeightBoundHandler;
    type.Base<Component>()
        .Field("_height", &Self::_height)
        .Field("_layer", &Self::_layer)
        .Field("_colliderFactor", &Self::_colliderFactor)
        .Field("_extraSize", &Self::_extraSize)
        .Field("_camera", &Self::_camera)
        .Field("_parentedSelfMovement", &Self::_parentedSelfMovement)
        .Field("_followTarget", &Self::_followTarget)
        .Method("UpdateBounds", &Self::UpdateBounds);
}

Vector3 CameraHeightBoundHandler::GetPointAtHeight(const Ray& ray, float height) {
    return ray.origin + ray.direction * ((ray.origin.y - height) / -ray.direction.y);
}

void CameraHeightBoundHandler::WhenCreated() {
    CreateColliders();
    if (_parentedSelfMovement) return CreateColliderParent();
    SetEnabled(false);
    if (_camera) UpdateBounds();
}

void CameraHeightBoundHandler::WhenDestroyed() {
    RemoveColliderParent();
    for (const Ref<BoxCollider>& wall : Walls()) {
        if (wall) Destroy(wall->GetGameObject());
    }
}

void CameraHeightBoundHandler::CreateColliders() {
    _rightCollider = CreateWall("RightCollider");
    _leftCollider = CreateWall("LeftCollider");
    _topCollider = CreateWall("TopCollider");
    _bottomCollider = CreateWall("BottomCollider");
}

Ref<BoxCollider> CameraHeightBoundHandler::CreateWall(std::string name) const {
    const Ref<GameObject> wall = CreateGameObject(std::move(name));
    // A layer that does not exist might be expected to pass on as the missing layer's number; no
    // object can stand on that, and the walls would not be made at all, so they take the default.
    wall->SetLayer(std::max(LayerNames::NumberOf(_layer), 0));
    return wall->AddComponent<BoxCollider>();
}

std::array<Ref<BoxCollider>, 4> CameraHeightBoundHandler::Walls() const {
    return {_bottomCollider, _topCollider, _rightCollider, _leftCollider};
}

void CameraHeightBoundHandler::CreateColliderParent() {
    constexpr float immense = 9999;
    UpdateBounds();
    _colliderParent = CreateGameObject("CameraBoundParent")->GetTransform();
    // It starts where it is going to be, or its first move would carry the walls out of the view.
    if (_followTarget) _colliderParent->SetPosition(_followTarget->Position());
    _colliderParent->SetRotation(CameraHeading());
    _parentRigidbody = _colliderParent->GetGameObject()->AddComponent<Rigidbody>();
    _parentRigidbody->SetMass(immense);
    _parentRigidbody->SetUseGravity(false);
    _parentRigidbody->SetDrag(immense);
    _parentRigidbody->SetAngularDrag(immense);
    for (const Ref<BoxCollider>& wall : Walls()) wall->GetTransform()->SetParent(_colliderParent);
}

void CameraHeightBoundHandler::RemoveColliderParent() {
    if (_colliderParent) Destroy(_colliderParent->GetGameObject());
}

// One might expect the walls to be carried to the target every frame. Without a target there is
// nowhere to carry them, and they stay where they were placed rather than fail each frame.
void CameraHeightBoundHandler::UpdateParentFollow() {
    if (!_parentRigidbody || !_followTarget) return;
    _parentRigidbody->MovePosition(_followTarget->Position());
    _parentRigidbody->MoveRotation(CameraHeading());
}

Quaternion CameraHeightBoundHandler::CameraHeading() const {
    return LookRotation(VectorExtensions::WithY(_camera->GetTransform()->Forward(), 0));
}

void CameraHeightBoundHandler::UpdateBounds() {
    if (!_rightCollider) CreateColliders();
    const auto corner = [&](float x, float y) {
        return GetPointAtHeight(_camera->ViewportPointToRay({x, y}), _height);
    };
    const Vector3 bottomLeft = corner(0, 0), topLeft = corner(0, 1);
    const Vector3 topRight = corner(1, 1), bottomRight = corner(1, 0);
    // A corner whose ray never meets the plane has no finite point, and one might expect the walls
    // to be placed all the same. Walls at no finite place would poison the simulation, so they
    // stay where they are and the view is reported.
    if (!std::isfinite(SqrLength(bottomLeft + topLeft + topRight + bottomRight))) {
        return Log::Error("A corner of the camera's view never meets the plane", this);
    }
    const Vector3 right = _camera->GetTransform()->Right();
    PlaceWall(*_rightCollider, topRight, bottomRight, right, (topRight - bottomRight).z);
    PlaceWall(*_leftCollider, topLeft, bottomLeft, -right, (topLeft - bottomLeft).z);
    PlaceWall(*_topCollider, topLeft, topRight, Axis::Forward, (topRight - topLeft).x);
    PlaceWall(*_bottomCollider, bottomLeft, bottomRight, Axis::Back, (bottomRight - bottomLeft).x);
}

void CameraHeightBoundHandler::PlaceWall(BoxCollider& wall, Vector3 from, Vector3 to,
                                         Vector3 outward, float length) const {
    const Vector3 center = (from + to) / 2.0f + outward * (_colliderFactor / 2 + _extraSize);
    wall.GetTransform()->SetPositionAndRotation(center, LookRotation(to - from));
    wall.SetSize(Vector3(1, 5, length) * _colliderFactor);
}

}  // namespace QZ::Vorlund::Core
