/*
 * Links transforms into sibling lists and moves them about the hierarchy. The children of a
 * transform and the roots of a scene use the same kind of list, whose links lie in the transforms.
 * `SetParent` checks the request, leaves the move to `Lifecycle::Move`, restores the world pose if
 * asked and then refreshes the object.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"

namespace QZ::Vorlund::Engine {

// The transform must be in no other list, as its old links are overwritten.
void Siblings::Append(Transform& transform) {
    transform._previous = last;
    transform._next = nullptr;
    (last ? last->_next : first) = &transform;
    last = &transform;
    ++count;
}

// Must be called on the list that holds the transform. Removing the middle of three joins its
// neighbours; removing the first moves `first` to the second.
void Siblings::Remove(Transform& transform) {
    (transform._previous ? transform._previous->_next : first) = transform._next;
    (transform._next ? transform._next->_previous : last) = transform._previous;
    transform._previous = transform._next = nullptr;
    --count;
}

Ref<Transform> Transform::Root() {
    return _parent ? _parent->Root() : this;
}

void Transform::SetParent(const Ref<Transform>& parent, bool keepWorldPose) {
    if (parent.Get() == _parent || _gameObject->_dying) return;
    // A loop of parents would make walks such as `Root` endless.
    if (parent && parent->IsChildOf(this)) {
        throw std::invalid_argument(_gameObject->Path() + " cannot become its own descendant");
    }
    // A copy, taken before the move, because afterwards the pose is worked out from the new
    // parent.
    const Pose pose = WorldPose();
    Lifecycle::Move(*_gameObject, parent.Get(),
                    parent ? *parent->_gameObject->_scene : *_gameObject->_scene);
    if (keepWorldPose) {
        SetPositionAndRotation(pose.position, pose.rotation);
        // World scale 6 under a parent of scale 2 becomes local scale 3.
        SetLocalScale(_parent ? _parent->Unscaled(pose.scale) : pose.scale);
    }
    Lifecycle::Current().Refresh(*_gameObject);
}

bool Transform::IsChildOf(const Ref<Transform>& ancestor) const {
    return ancestor.Get() == this || (_parent && _parent->IsChildOf(ancestor));
}

std::vector<Ref<Transform>> Transform::Children() const {
    std::vector<Ref<Transform>> children;
    for (Transform* child = _children.first; child; child = child->_next) children.push_back(child);
    return children;
}

Ref<Transform> Transform::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::size_t slash = path.find('/');
    for (Transform* child = _children.first; child; child = child->_next) {
        if (child->_gameObject->_name != path.substr(0, slash)) continue;
        // For "Arm/Hand", `slash` is 3: the first child named "Arm" is searched for "Hand", and
        // later children of that name are not tried.
        return slash == path.npos ? child : child->Find(path.substr(slash + 1));
    }
    return {};
}

}  // namespace QZ::Vorlund::Engine
