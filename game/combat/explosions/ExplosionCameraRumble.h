#pragma once

#include "game/combat/explosions/ExplosionSignal.h"

namespace QZ::Vorlund::Engine {
class CameraNoise;
class VistrelVirtualCamera;
}  // namespace QZ::Vorlund::Engine

namespace QZ::Game {

/// Shakes the camera, and the device, at each explosion near the player. An explosion replaces the
/// shake of the last one, which dies away by itself.
class ExplosionCameraRumble : public Component {
public:
    static void Describe(TypeBuilder<ExplosionCameraRumble> type);

    bool CanHaptic() const { return _alsoHaptic && _hapticElapsed >= _hapticCooldown; }

private:
    void WhenStarted() override;
    void WhenDestroyed() override { _subscriptions.Clear(); }
    void EachFrame() override;
    void OnExplosion(const ExplosionArgs& arg);

    Ref<Transform> _playerPosition;
    Ref<ExplosionEventSignalContainer> _explosionEvent;
    Ref<VistrelVirtualCamera> _virtualCamera;
    float _maxDistance = 15;
    float _perUnitFrequency = 0.2f;
    /// Also the measure of an impact: light below half of it, heavy above it.
    float _totalMaxFrequency = 4;
    /// From 0 at the edge of reach to 1 at the player.
    AnimationCurve _distanceCurve;
    bool _alsoHaptic = false;
    float _hapticCooldown = 2;

    float _currentFrequency = 0;
    float _hapticElapsed = 0;
    Ref<CameraNoise> _noise;
    Subscriptions _subscriptions;
};

}  // namespace QZ::Game
