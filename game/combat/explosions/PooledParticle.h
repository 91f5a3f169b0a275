#pragma once

#include "engine/particles/ParticleSystem.h"
#include "game/Namespace.h"
#include "vorlund-core/pooling/GameObjectPoolMemberBehaviour.h"

namespace QZ::Game {

/// Returns an effect to its pool when the particle system beside it has stopped.
class PooledParticle : public Component {
public:
    static void Describe(TypeBuilder<PooledParticle> type) {
        type.Base<Component>().Field("_poolMember", &PooledParticle::_poolMember);
    }

private:
    void WhenCreated() override {
        GetComponent<ParticleSystem>()->onStopped.Add(this, &PooledParticle::OnParticlesStopped);
    }
    void OnParticlesStopped() { _poolMember->ReturnPool(); }

    Ref<GameObjectPoolMemberBehaviour> _poolMember;
};

}  // namespace QZ::Game
