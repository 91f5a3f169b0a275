#pragma once

#include "game/Namespace.h"
#include "vorlund-core/movement/GroundCheckHandler.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// Keeps the grounded flag and the ground's normal current. After its exit nothing is grounded.
class GroundDetectionState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<GroundDetectionState> type);

private:
    void OnEnter() override;
    void OnExit() override { _isOnGround->SetValue(false); }
    void CheckGround();
    void Probe();

    Ref<boolCVK> _isOnGroundCVK;
    Ref<TransformCVK> _moveTransformCVK;
    Ref<Vector3CVK> _groundNormalCVK;
    LayerMask _groundMask;
    Var<bool> _isOnGround;
    Var<Vector3> _groundNormal;
    GroundCheckHandler _groundCheckHandler;
};

}  // namespace QZ::Game
