#pragma once

#include "engine/camera/VistrelVirtualCamera.h"
#include "vorlund-core/blackboards/BlackboardKey.h"
#include "vorlund-core/game-mode/SimplexGameModeBehaviour.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Vorlund::Core {

/// On Greet, has a camera follow and look at the objects that a global blackboard holds then.
class GlobalCameraPointSetter : public SimplexGameModeBehaviour {
public:
    static void Describe(TypeBuilder<GlobalCameraPointSetter> type);

private:
    void OnGameModeGreet(bool wasGreet) override;
    /// Logs an error, and yields nothing, when the variable is missing or empty.
    Ref<Transform> PointOf(const Var<Ref<GameObject>>& variable, const GameObjectCVK& key);

    Ref<VistrelVirtualCamera> _virtualCamera;
    Ref<BlackboardKey> _globalBBKey;
    Ref<GameObjectCVK> _pointCVK;
    Ref<GameObjectCVK> _lookAtCVK;
};

}  // namespace QZ::Vorlund::Core
