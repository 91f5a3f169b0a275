/*
 * Takes an explosion from the pool and hands it its place, its source's blackboard and its scale
 * before it is activated and begun, so that what runs at its start can already read them.
 */
#include "game/combat/explosions/ExplosionSpawnerState.h"

#include "vorlund-core/foundation/extensions/KTransformExtension.h"

namespace QZ::Game {

void ExplosionSpawnerState::Describe(TypeBuilder<ExplosionSpawnerState> type) {
    type.Base<MonoStateComponent>()
        .Field("_scaleDefinerTransformOptCVK", &ExplosionSpawnerState::_scaleDefinerTransformOptCVK)
        .Field("_explosionScaleCVK", &ExplosionSpawnerState::_explosionScaleCVK);
}

void ExplosionSpawnerState::Spawn(const Ref<IGameObjectPoolKeeper>& pool,
                                  const Ref<GameObject>& prefab,
                                  const Ref<IVariableBlackboardCVK>& blackboardKey) {
    const Ref<GameObject> copy = pool->Retrieve(prefab);
    if (!copy) return;
    KTransformExtension::Teleport(copy->GetTransform(), GetTransform());

    const Ref<IActor> explosion = copy->GetComponent<IActor>();
    const Ref<IVariableBlackboard> blackboard = explosion->GetVariableBlackboard();
    blackboardKey->Get(blackboard)->SetValue(GetVariableBlackboard());
    if (_scaleDefinerTransformOpt) {
        // A world scale of (2, 1, 2) gives 3, and a uniform scale of 1 gives about 1.73.
        VariableBlackboardExtensions::TrySet(
            blackboard, _explosionScaleCVK,
            Length(_scaleDefinerTransformOpt->Value()->WorldScale()));
    }

    // The first teleport placed the pooled object at this state's transform; this one places the
    // part that moves where the actor's own is.
    KTransformExtension::Teleport(explosion->MovementTransform(), GetActor()->MovementTransform());
    copy->SetActive(true);
    explosion->Begin();
}

}  // namespace QZ::Game
