/*
 * Small helpers for colours, boxes, flags, callbacks and saved values. The random points are drawn
 * axis by axis from WorldRandom(). Saving and loading both go through the SaveStore service under
 * a key and a file name, and Load falls back on Save for a missing key.
 */
#pragma once

#include "engine/serialize/SaveStore.h"
#include "vorlund-core/foundation/math/VectorExtensions.h"

namespace QZ::Vorlund::Core {

namespace ColorUtil {
inline constexpr Color DarkGreen{0, 0.5f, 0, 1}, DarkBlue{0, 0, 0.6f, 1}, DarkRed{0.6f, 0, 0, 1};
}

namespace KColorExtensions {

using OptionalFloat = std::optional<float>;

inline Color With(Color color, OptionalFloat r = {}, OptionalFloat g = {}, OptionalFloat b = {},
                  OptionalFloat a = {}) {
    // An omitted channel stays as it was, while a given 0 counts as a value.
    return {r.value_or(color.r), g.value_or(color.g), b.value_or(color.b), a.value_or(color.a)};
}
inline Color WithAlpha(Color color, float alpha) {
    return With(color, {}, {}, {}, alpha);
}

}  // namespace KColorExtensions

namespace KBoundsExtension {

inline Vector3 GetRandomPointInBounds(const Bounds& box) {
    Vector3 point;
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = WorldRandom().Range(box.Min()[axis], box.Max()[axis]);
    return point;
}

/// Outside the box on every axis, and inside the given ranges where these reach beyond it.
inline Vector3 GetRandomPointOutOfBounds(const Bounds& box, float minimumX, float maximumX,
                                         float minimumY, float maximumY, float minimumZ,
                                         float maximumZ) {
    // A limit inside the box gives way to the box's own face: for a box from -1 to 1 and a minimum
    // of 0, low is -1, and the lower side shrinks to that face.
    const Vector3 low = glm::min(box.Min(), Vector3(minimumX, minimumY, minimumZ));
    const Vector3 high = glm::max(box.Max(), Vector3(maximumX, maximumY, maximumZ));
    Vector3 point;
    for (int axis = 0; axis < 3; ++axis) {
        // The toss comes first, so both sides are equally likely even if one is much wider.
        point[axis] = WorldRandom().Range(0, 2) == 1
                          ? WorldRandom().Range(low[axis], box.Min()[axis])
                          : WorldRandom().Range(box.Max()[axis], high[axis]);
    }
    return point;
}

}  // namespace KBoundsExtension

namespace KBooleanExtensions {
inline bool Not(bool flag) {
    return !flag;
}
}  // namespace KBooleanExtensions

namespace KEngineActionExtension {

// type_identity_t leaves Args to be deduced from the callback alone, so the arguments may convert
// to its types.
template <class... Args>
void SafeInvoke(const Listener<Args...>& callback, const std::type_identity_t<Args>&... arguments) {
    if (callback) callback(arguments...);
}

}  // namespace KEngineActionExtension

namespace KStashExtensions {

template <class T>
void Save(const T& value, const std::string& key, const std::string& file) {
    Service<SaveStore>().Save(key, Any(value), file);
}

/// A key that the file lacks gets the generated value, saved at once.
template <class T>
T Load(const std::string& key, const std::string& file, const Delegate<T()>& defaultGenerator) {
    SaveStore& store = Service<SaveStore>();
    // The fallback Any(T()) means that T needs a default constructor.
    if (store.KeyExists(key, file)) return store.Load(key, file, Any(T())).template As<T>();
    const T value = defaultGenerator();
    // Without this, the next Load would generate again and might return another value.
    Save(value, key, file);
    return value;
}

}  // namespace KStashExtensions

}  // namespace QZ::Vorlund::Core
