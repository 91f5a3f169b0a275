/*
 * Searches below a transform and shorthand for placing it. The position setters that take single
 * coordinates all end in the SetPositionWith of three optional values, which reads the world
 * position, replaces the coordinates given and writes it back. An empty value therefore means that
 * the coordinate stays.
 */
#pragma once

#include "vorlund-core/foundation/math/VectorExtensions.h"

namespace QZ::Vorlund::Core {

namespace KTransformExtension {

using OptionalFloat = std::optional<float>;
using Target = const Ref<Transform>&;

/// The transform itself first, then depth first.
inline Ref<Transform> FindInChildren(Target transform, std::string_view name) {
    // The flag takes in inactive objects too, so a switched-off bone is still found. Of several
    // with the same name, the first in this order wins.
    for (const Ref<Transform>& each : transform->GetComponentsInChildren<Transform>(true)) {
        if (each->Name() == name) return each;
    }
    return {};
}

inline void DoForeachChild(Target transform, const Listener<Ref<Transform>>& action) {
    for (const Ref<Transform>& child : transform->Children()) action(child);
}

template <class T>
std::vector<Ref<T>> GetComponentsInChildrenIgnoreSelf(Target transform) {
    std::vector<Ref<T>> found = transform->GetComponentsInChildren<T>();
    // The transform's own components lead the list, so as many as it has are cut from the front: 2
    // of its own and 3 below leave 3.
    found.erase(found.begin(), found.begin() + transform->GetComponents<T>().size());
    return found;
}

// Looks one level down: neither the transform's own components nor those of grandchildren are
// included.
template <class T>
std::vector<Ref<T>> GetComponentsInFirstChildren(Target transform) {
    std::vector<Ref<T>> found;
    for (const Ref<Transform>& child : transform->Children()) {
        for (const Ref<T>& each : child->GetComponents<T>()) found.push_back(each);
    }
    return found;
}

// The local scale is left as it is.
inline void ResetLocalPosRot(Target transform) {
    transform->SetLocalPosition({});
    transform->SetLocalRotation({});
}

// Copies the world pose, so the two may have different parents. Scale and parent don't change.
inline void Teleport(Target transform, Target other) {
    transform->SetPositionAndRotation(other->Position(), other->Rotation());
}

inline void SetPositionWith(Target transform, OptionalFloat x, OptionalFloat y, OptionalFloat z) {
    transform->SetPosition(VectorExtensions::With(transform->Position(), x, y, z));
}

// clang-format off
inline std::vector<Ref<Transform>> GetChildren(Target t) { return t->Children(); }
inline void SetAllScale(Target t, float value) { t->SetLocalScale(Vector3(value)); }
inline void SetAllPosition(Target t, float value) { t->SetPosition(Vector3(value)); }
inline void SetAllLocalPosition(Target t, float value) { t->SetLocalPosition(Vector3(value)); }
inline void SetAllRotation(Target t, float value) { t->SetEulerAngles(Vector3(value)); }
inline void SetAllLocalRotation(Target t, float value) { t->SetLocalEulerAngles(Vector3(value)); }
inline void MoveDelta(Target t, Vector3 delta) { t->SetPosition(t->Position() + delta); }
/// For flat scenes: z becomes 0.
inline void SetPositionWith(Target t, OptionalFloat x, OptionalFloat y) { SetPositionWith(t, x, y, 0); }
// Passes all three coordinates to keep y and z. The overload with two would set z to 0.
inline void SetPositionX(Target t, float x) { SetPositionWith(t, x, {}, {}); }
inline void SetPositionY(Target t, float y) { SetPositionWith(t, {}, y, {}); }
inline void SetPositionZ(Target t, float z) { SetPositionWith(t, {}, {}, z); }
// Sets the height to 0, unlike the overload for flat scenes, which clears z.
inline void Flatten(Target t) { SetPositionY(t, 0); }
// clang-format on

}  // namespace KTransformExtension

}  // namespace QZ::Vorlund::Core
