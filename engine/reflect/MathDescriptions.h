/*
 * Declares the free `Describe` overloads that `DescribeClass` picks by the type its `TypeBuilder`
 * is for.
 */
#pragma once

#include "engine/math/Math.h"

namespace QZ::Vorlund::Engine {

// A declaration may take an incomplete class by value, so this header does without
// `TypeBuilder.h`, which includes it at its end.
template <class T>
class TypeBuilder;

void Describe(TypeBuilder<Vector2> type);
void Describe(TypeBuilder<Vector2Int> type);
void Describe(TypeBuilder<Vector3> type);
void Describe(TypeBuilder<Vector4> type);
void Describe(TypeBuilder<Quaternion> type);
void Describe(TypeBuilder<Color> type);
void Describe(TypeBuilder<Rect> type);
void Describe(TypeBuilder<Bounds> type);
void Describe(TypeBuilder<Ray> type);
void Describe(TypeBuilder<LayerMask> type);
void Describe(TypeBuilder<Keyframe> type);
void Describe(TypeBuilder<AnimationCurve> type);
void Describe(TypeBuilder<GradientKey> type);
void Describe(TypeBuilder<Gradient> type);

}  // namespace QZ::Vorlund::Engine
