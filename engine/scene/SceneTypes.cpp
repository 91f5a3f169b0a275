/*
 * Adds the basic values, the math types, the curve and layer types and the scene classes to a type
 * registry in one call.
 */
#include "engine/scene/SceneTypes.h"

#include "engine/scene/LayerNames.h"

namespace QZ::Vorlund::Engine {

void RegisterSceneTypes(TypeRegistry& types) {
    types.Add<bool, int, float, double, std::string>();
    types.Add<Vector2, Vector2Int, Vector3, Vector4, Quaternion, Color, Rect, Bounds, Ray>();
    types.Add<LayerMask, Keyframe, AnimationCurve, Gradient>();
    types.Add<Object, GameObject, Component, Transform, DataAsset, LayerNames>();
}

}  // namespace QZ::Vorlund::Engine
