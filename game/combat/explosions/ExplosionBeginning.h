#pragma once

#include "game/Namespace.h"
#include "vorlund-core/states/MonoStateComponent.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Vorlund::Engine {
class BaseMeshRenderer;
}

namespace QZ::Game {

/// An explosion's first state: takes over the energy and the renderer of what exploded, sets the
/// particles off from that renderer's surface, and finishes.
class ExplosionBeginning : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<ExplosionBeginning> type);

private:
    void OnEnter() override;
    /// Nothing for a renderer of the wrong kind.
    virtual Ref<BaseMeshRenderer> SurfaceOf(const Ref<Renderer>& renderer) const = 0;

    Ref<RendererCVK> _rendererCVK;
    Ref<floatCVK> _releasedEnergyPoolCVK;
    Ref<IVariableBlackboardCVK> _explodingActorBlackboardCVK;
    Ref<ParticleSystem> _mainParticle;
    std::vector<Ref<ParticleSystem>> _allParticles;
};

/// For props, which have plain meshes.
class NonCharacterExplosionBeginning : public ExplosionBeginning {
    Ref<BaseMeshRenderer> SurfaceOf(const Ref<Renderer>& renderer) const override;
};

/// For characters, which have skinned meshes.
class CharacterExplosionBeginning : public ExplosionBeginning {
    Ref<BaseMeshRenderer> SurfaceOf(const Ref<Renderer>& renderer) const override;
};

}  // namespace QZ::Game
