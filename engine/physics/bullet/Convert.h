/*
 * Converts vectors, rotations and placements between the engine's types and Bullet's, with no
 * change of axes or scale.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

inline btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    // Bullet's quaternion takes w last.
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quaternion FromBullet(const btQuaternion& rotation) {
    // The engine's quaternion takes w first, so the order changes here.
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace QZ::Vorlund::Engine
