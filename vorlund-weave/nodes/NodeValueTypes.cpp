#include "vorlund-weave/nodes/NodeValueTypes.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Hits.h"
#include "vorlund-core/variables/IdentityKeys.h"

namespace QZ::Vorlund::Weave {

namespace {

template <class... Ts>
void RegisterEach(TypeRegistry& types) {
    (RegisterNodeValueType<Ts>(types), ...);
}

}  // namespace

void RegisterNodeValueTypes(TypeRegistry& types) {
    RegisterEach<bool, int, float, std::string, Ref<GameObject>>(types);
    RegisterEach<Vector2, Vector3, Vector4, Quaternion, Color, Rect, Bounds, Ray>(types);
    RegisterEach<RaycastHit, RaycastHit2D, ContactPoint, ContactPoint2D>(types);
    RegisterEach<Keyframe, LayerMask>(types);
}

}  // namespace QZ::Vorlund::Weave
