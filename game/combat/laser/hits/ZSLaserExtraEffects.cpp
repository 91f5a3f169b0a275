/*
 * Plays a start sound and a loop when a hit starts, and silences both when it stops. It builds on
 * LaserHitListener directly, so the sounds need neither tags nor a running actor on the target.
 */
#include "game/combat/laser/hits/ZSLaserExtraEffects.h"

namespace QZ::Game {

void ZSLaserExtraEffects::Describe(TypeBuilder<ZSLaserExtraEffects> type) {
    type.Base<LaserHitListener>()
        .Field("_laserLoopSource", &ZSLaserExtraEffects::_laserLoopSource)
        .Field("_laserOneShotSource", &ZSLaserExtraEffects::_laserOneShotSource)
        .Field("_laserLoopClip", &ZSLaserExtraEffects::_laserLoopClip)
        .Field("_laserStartClip", &ZSLaserExtraEffects::_laserStartClip);
}

void ZSLaserExtraEffects::OnStart(const Ref<Transform>&) {
    _laserOneShotSource->PlayOneShot(_laserStartClip);
    _laserLoopSource->SetClip(_laserLoopClip);
    _laserLoopSource->SetLoop(true);
    _laserLoopSource->Play();
}

void ZSLaserExtraEffects::OnStop() {
    // The start sound is cut as well, so that it does not outlast a short hit.
    _laserOneShotSource->Stop();
    _laserLoopSource->Stop();
}

}  // namespace QZ::Game
