#include "vorlund-weave/nodes/NodeValueTypes.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Hits.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/foundation/time/TimeControl.h"
#include "vorlund-core/registries/ModelRegistries.h"
#include "vorlund-core/states/IActorState.h"
#include "vorlund-core/variables/ActionKey.h"
#include "vorlund-core/variables/IVariableOwner.h"
#include "vorlund-weave/nodes/lists/CallbackedValueList.h"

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
    // Every other class, interface and enumeration gets its lists when content first names them.
    const auto lists = std::make_shared<ValueListFamily>();
    types.AddFamily("List", lists);
    types.AddFamily("CallbackedList", std::make_shared<CallbackedValueListFamily>(lists));

    // What else the ports of nodes carry, so that a graph's variables can hold it.
    types.Add<Var<>, KeyRef, Ref<IVariableBlackboard>, Ref<IVariableBlackboardOwner>,
              Ref<IVariableOwner>>();
    types.Add<Ref<IActor>, StateRef, Ref<IActionKeyInvokable<>>>();
    types.Add<Ref<ITimeControl>, Ref<IModelActorRegistry>, Ref<IModelGameObjectRegistry>>();
}

}  // namespace QZ::Vorlund::Weave
