#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

namespace QWVectorMath {

/// `Normalized`, with the length as a by-product.
template <class Vector>
Vector Normalize(Vector vector, float& magnitude) {
    magnitude = Length(vector);
    return Normalized(vector);
}

inline Vector3 GetMidPoint(Vector3 start, Vector3 end) {
    return start + (end - start) / 2.0f;
}

/// Not a number without points.
inline Vector3 GetMidPoint(const std::vector<Vector3>& points) {
    Vector3 sum;
    for (const Vector3& point : points) sum += point;
    return sum / static_cast<float>(points.size());
}

/// Of scene objects or components; missing ones do not count.
template <class T>
Vector3 GetMidPoint(const std::vector<Ref<T>>& objects) {
    std::vector<Vector3> points;
    for (const Ref<T>& object : objects) {
        if (object) points.push_back(object->GetTransform()->Position());
    }
    return GetMidPoint(points);
}

}  // namespace QWVectorMath

}  // namespace QZ::Vorlund::Core
