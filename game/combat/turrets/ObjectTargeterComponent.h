#pragma once

#include "engine/render/Gizmos.h"
#include "game/characters/props/LateFollowers.h"

namespace QZ::Game {

/// Turns transforms to look at the point in a variable.
class ObjectTargeterComponent : public LateFollower, public IDrawsGizmos {
public:
    static void Describe(TypeBuilder<ObjectTargeterComponent> type);
    void Initialize() override;
    void DrawGizmos(Gizmos& gizmos) override;

private:
    void LateUpdateBehaviour() override;

    std::vector<Ref<Transform>> _transformList;
    Ref<Vector3CVK> _targetPointCVK;
    Var<Vector3> _targetPoint;
};

}  // namespace QZ::Game
