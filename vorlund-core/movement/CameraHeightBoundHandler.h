#pragma once

#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Puts four walls around the part of a level plane that a camera sees. The layout suits a camera
/// that looks along z. With `_parentedSelfMovement` the walls follow a target, and turn with the
/// camera's heading.
class CameraHeightBoundHandler : public Component {
public:
    static void Describe(TypeBuilder<CameraHeightBoundHandler> type);
    /// Not finite for a level ray.
    static Vector3 GetPointAtHeight(const Ray& ray, float height);

    Ref<Transform> FollowTarget() const { return _followTarget; }
    void SetFollowTarget(const Ref<Transform>& target) { _followTarget = target; }

    void CreateColliders();
    void CreateColliderParent();
    void RemoveColliderParent();
    void UpdateParentFollow();
    /// Places the walls for the camera's present view.
    void UpdateBounds();

private:
    void WhenCreated() override;
    void EachFrame() override { UpdateParentFollow(); }
    void WhenDestroyed() override;

    Ref<BoxCollider> CreateWall(std::string name) const;
    void PlaceWall(BoxCollider& wall, Vector3 from, Vector3 to, Vector3 outward,
                   float length) const;
    std::array<Ref<BoxCollider>, 4> Walls() const;
    Quaternion CameraHeading() const;

    float _height = 0;
    std::string _layer;
    float _colliderFactor = 1.2f;
    float _extraSize = 0;
    Ref<Camera> _camera;
    bool _parentedSelfMovement = false;
    Ref<Transform> _followTarget;

    Ref<BoxCollider> _rightCollider, _leftCollider, _topCollider, _bottomCollider;
    Ref<Transform> _colliderParent;
    Ref<Rigidbody> _parentRigidbody;
};

}  // namespace QZ::Vorlund::Core
