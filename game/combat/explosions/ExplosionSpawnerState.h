#pragma once

#include "game/Namespace.h"
#include "vorlund-core/pooling/IGameObjectPoolKeeper.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// The base of the states that make their actor explode. An explosion is a pooled actor of its own.
class ExplosionSpawnerState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<ExplosionSpawnerState> type);

protected:
    ExplosionSpawnerState() = default;

    /// Begins an explosion where the actor is, with the actor's blackboard under `blackboardKey`.
    /// Does nothing when the pool yields no copy.
    void Spawn(const Ref<IGameObjectPoolKeeper>& pool, const Ref<GameObject>& prefab,
               const Ref<IVariableBlackboardCVK>& blackboardKey);
    /// Binds the scale definer that `Spawn` uses, when its key is set and the blackboard has it.
    void BindScaleDefiner() {
        _scaleDefinerTransformOpt = BindOptional(_scaleDefinerTransformOptCVK);
    }

private:
    /// The length of this transform's world scale becomes the explosion's scale.
    Ref<TransformCVK> _scaleDefinerTransformOptCVK;
    Ref<floatCVK> _explosionScaleCVK;
    Var<Ref<Transform>> _scaleDefinerTransformOpt;
};

}  // namespace QZ::Game
