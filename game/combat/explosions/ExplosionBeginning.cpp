/*
 * Starts an explosion from the data of the actor that exploded. Entry copies that actor's energy
 * and renderer into the explosion's own variables, gives the renderer to the particle shapes and
 * starts the main system. The two subclasses differ only in the kind of mesh renderer they accept.
 */
#include "game/combat/explosions/ExplosionBeginning.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"

namespace QZ::Game {

void ExplosionBeginning::Describe(TypeBuilder<ExplosionBeginning> type) {
    type.Base<MonoStateComponent>()
        .Field("_rendererCVK", &ExplosionBeginning::_rendererCVK)
        .Field("_releasedEnergyPoolCVK", &ExplosionBeginning::_releasedEnergyPoolCVK)
        .Field("_explodingActorBlackboardCVK", &ExplosionBeginning::_explodingActorBlackboardCVK)
        .Field("_mainParticle", &ExplosionBeginning::_mainParticle)
        .Field("_allParticles", &ExplosionBeginning::_allParticles);
}

void ExplosionBeginning::OnEnter() {
    const auto explodingActorBlackboard = Bind(_explodingActorBlackboardCVK);
    const Var<float> releasedEnergy = Bind(_releasedEnergyPoolCVK);
    const Var<Ref<Renderer>> renderer = Bind(_rendererCVK);
    const Ref<IVariableBlackboard> exploding = explodingActorBlackboard->Value();
    // The same key serves twice: bound, it gives the explosion's own variable, and through Get it
    // gives the exploding actor's.
    releasedEnergy->SetValue(_releasedEnergyPoolCVK->Get(exploding)->Value());
    renderer->SetValue(_rendererCVK->Get(exploding)->Value());

    // Reads back the renderer stored just above, so it has to follow that write.
    const Ref<BaseMeshRenderer> surface = SurfaceOf(renderer->Value());
    // The shapes are set before Play, so that the first particles already come from the right
    // surface.
    for (const Ref<ParticleSystem>& particles : _allParticles) particles->shape.renderer = surface;
    _mainParticle->Play();
    Finish();
}

Ref<BaseMeshRenderer> NonCharacterExplosionBeginning::SurfaceOf(
    const Ref<Renderer>& renderer) const {
    // For a skinned renderer the cast yields null. The shapes then get no renderer, but the main
    // system is still played.
    return renderer.As<MeshRenderer>();
}

Ref<BaseMeshRenderer> CharacterExplosionBeginning::SurfaceOf(const Ref<Renderer>& renderer) const {
    return renderer.As<SkinnedMeshRenderer>();
}

}  // namespace QZ::Game
