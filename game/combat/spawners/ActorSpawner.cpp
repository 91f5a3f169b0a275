/*
 * Takes actors from a pool and sets them at the spawner, either at once on a key or call, or by
 * chance for a caller that does the rest. Both ways go through Place, which retrieves a copy,
 * moves and parents it, and writes the preset values into it. SelfSpawn then activates and begins
 * the actor itself, while ProbabilitySpawn hands it back still to be begun. Initialize prepares
 * the two blackboards that these paths read, so it belongs before the first spawn.
 */
#include "game/combat/spawners/ActorSpawner.h"

#include "vorlund-core/foundation/extensions/KTransformExtension.h"

namespace QZ::Game {

void ActorSpawner::Describe(TypeBuilder<ActorSpawner> type) {
    type.Base<ActorSpawnHandler>()
        .Field("_actorGroup", &ActorSpawner::_actorGroup)
        .Field("_prefab", &ActorSpawner::_prefab)
        .Field("_variableReplacementBlackboard", &ActorSpawner::_variableReplacementBlackboard)
        .Field("_variableReplacementBlackboardImporter",
               &ActorSpawner::_variableReplacementBlackboardImporter)
        .Field("_variableBlackboard", &ActorSpawner::_variableBlackboard)
        .Field("_importer", &ActorSpawner::_importer)
        .Field("_spawnParticle", &ActorSpawner::_spawnParticle)
        .Field("_initializeKey", &ActorSpawner::_initializeKey)
        .Field("_spawnKey", &ActorSpawner::_spawnKey)
        .Field("_poolModelCVK", &ActorSpawner::_poolModelCVK)
        .Field("_spawnProbabilityCVK", &ActorSpawner::_spawnProbabilityCVK)
        .Method("Initialize", &ActorSpawner::Initialize)
        .Method("SelfSpawn", &ActorSpawner::SelfSpawn);
}

void ActorSpawner::Invoke(const Ref<ActionKey<>>& key) {
    // Two separate tests, so one key set for both roles initializes first and then spawns.
    if (key == _initializeKey) Initialize();
    if (key == _spawnKey) SelfSpawn();
}

void ActorSpawner::Initialize() {
    if (_variableReplacementBlackboard) _variableReplacementBlackboard->InitializeStandard();
    if (_variableReplacementBlackboardImporter)
        _variableReplacementBlackboardImporter->ImportVariables();
    if (_variableBlackboard) _variableBlackboard->InitializeStandard();
    if (_importer) _importer->ImportVariables();
}

void ActorSpawner::SelfSpawn() {
    const Ref<Actor> actor = Place(_poolModelCVK->Get(_variableBlackboard));
    if (!actor) return;
    actor->GetGameObject()->SetActive(true);
    if (_spawnParticle) _spawnParticle->Play();
    actor->Begin();
    if (_actorGroup) _actorGroup->AddActor(actor);
}

std::vector<Ref<Actor>> ActorSpawner::ProbabilitySpawn(
    const Ref<IVariableBlackboard>& spawnBlackboard) {
    const Var<float> probability = _spawnProbabilityCVK->Get(spawnBlackboard);
    const Var<Ref<IGameObjectPoolKeeper>> pool = _poolModelCVK->Get(spawnBlackboard);
    // The draw must not exceed the probability: at 0.3, a draw of 0.2 spawns and one of 0.5 gives
    // an empty list, before the pool is touched.
    if (WorldRandom().Value() > probability->Value()) return {};
    const Ref<Actor> actor = Place(pool);
    if (!actor) return {};
    if (_spawnParticle) _spawnParticle->Play();
    return {actor};
}

void ActorSpawner::DrawGizmos(Gizmos& gizmos) {
    const Transform& own = *GetTransform();
    gizmos.Line(own.Position(), own.Position() + own.Forward() * 2.0f, {1, 0, 0, 0.5f});
}

Ref<Actor> ActorSpawner::Place(const Var<Ref<IGameObjectPoolKeeper>>& pool) {
    const Ref<GameObject> copy = pool->Value()->Retrieve(_prefab);
    if (!copy) return {};
    KTransformExtension::Teleport(copy->GetTransform(), GetTransform());
    copy->GetTransform()->SetParent(GetTransform());
    const Ref<Actor> actor = copy->GetComponent<Actor>();
    if (_variableReplacementBlackboard) {
        for (const auto& [key, variable] : _variableReplacementBlackboard->Dictionary()) {
            // Written before the actor is begun, so that it starts with these values. A key that
            // its blackboard lacks is created there.
            actor->GetVariableBlackboard()->SetValueOrCreateNewAndSet(key, variable->BoxedValue());
        }
    }
    // The transform that moves the actor need not be the root of the copy, so it is placed as
    // well, once the copy has its new parent.
    KTransformExtension::Teleport(actor->MovementTransform(), GetTransform());
    return actor;
}

}  // namespace QZ::Game
