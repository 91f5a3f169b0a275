#pragma once

#include "engine/audio/AudioSource.h"
#include "game/combat/laser/hits/LaserHitListener.h"

namespace QZ::Game {

/// The sounds of a hit: one as it starts, and a loop while it lasts.
class ZSLaserExtraEffects : public LaserHitListener {
public:
    static void Describe(TypeBuilder<ZSLaserExtraEffects> type);

private:
    void OnStart(const Ref<Transform>& target) override;
    void OnStop() override;

    Ref<AudioSource> _laserLoopSource, _laserOneShotSource;
    Ref<AudioClip> _laserLoopClip, _laserStartClip;
};

}  // namespace QZ::Game
