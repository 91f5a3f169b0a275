#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

namespace QZ::Vorlund::Engine {

/// The children of a transform, or the roots of a scene, linked through themselves.
struct Siblings {
    void Append(Transform& transform);
    void Remove(Transform& transform);

    Transform* first = nullptr;
    Transform* last = nullptr;
    int count = 0;
};

/// Where a scene object is, and its place in the hierarchy. Scale applies along an object's own
/// axes, so nothing is ever skewed.
class Transform final : public Component {
public:
    static void Describe(TypeBuilder<Transform> type);

    Vector3 LocalPosition() const { return _local.position; }
    Quaternion LocalRotation() const { return _local.rotation; }
    Vector3 LocalScale() const { return _local.scale; }
    Vector3 LocalEulerAngles() const;
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEulerAngles(Vector3 angles);

    Vector3 Position() const { return WorldPose().position; }
    Quaternion Rotation() const { return WorldPose().rotation; }
    Vector3 WorldScale() const { return WorldPose().scale; }
    Vector3 EulerAngles() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;
    /// These two change nothing when there is no direction to face.
    void SetForward(Vector3 direction);
    void LookAt(Vector3 point);

    Matrix4x4 LocalToWorldMatrix() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 InverseTransformDirection(Vector3 world) const;

    Ref<Transform> Parent() const { return _parent; }
    Ref<Transform> Root();
    /// Becomes the last child of `parent`, or a root of its scene. Does nothing for an object that
    /// is being destroyed, or that has this parent already.
    void SetParent(const Ref<Transform>& parent, bool keepWorldPose = true);
    /// True also for the transform itself.
    bool IsChildOf(const Ref<Transform>& ancestor) const;
    int ChildCount() const { return _children.count; }
    /// A copy, so it can be walked while the hierarchy changes.
    std::vector<Ref<Transform>> Children() const;
    /// For walks that change nothing and should not allocate.
    Transform* FirstChild() const { return _children.first; }
    Transform* NextSibling() const { return _next; }
    /// The descendant at a path of names such as "Arm/Hand"; "" is this transform.
    Ref<Transform> Find(std::string_view path);

    /// Raised when the object's layer changes, and when its world pose or its ancestry first does
    /// after the pose was read. The change is still under way: a listener only takes note.
    Event<> onChanged;

private:
    friend class ComponentLookup;
    friend class GameObject;
    friend class Lifecycle;
    friend struct Siblings;

    struct Pose {
        Vector3 position{0};
        Quaternion rotation{1, 0, 0, 0};
        Vector3 scale{1};
    };

    const Pose& WorldPose() const { return _stale ? Recompute() : _world; }
    const Pose& Recompute() const;
    Vector3 Unscaled(Vector3 vector) const;
    void Invalidate();

    Pose _local;
    mutable Pose _world;
    mutable bool _stale = true;
    Transform* _parent = nullptr;
    Transform* _previous = nullptr;
    Transform* _next = nullptr;
    Siblings _children;
};

}  // namespace QZ::Vorlund::Engine
