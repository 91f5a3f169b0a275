#pragma once

#include "engine/particles/EmitterShape.h"

namespace QZ::Vorlund::Engine {

/// Emits soft spots that fly, change and fade. It plays and stops together with the systems below
/// it. Chance in particles never disturbs that of the game. See docs/services/particles.md.
class ParticleSystem final : public Drawable {
public:
    static void Describe(TypeBuilder<ParticleSystem> type);

    /// Starts from the beginning, unless it is emitting already.
    void Play();
    /// Ends the emission. The particles live out their time.
    void Stop();
    /// From `Play` until `Stop`, or until it has run out.
    bool IsPlaying() const { return _state == State::Playing; }
    /// Nothing is emitted or alive, here or below. Switching a system off stops it at once.
    bool IsStopped() const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Submit(DrawList& list) override;

    EmitterShape shape;
    /// Raised when a system that was played has come to a stop, unless by being switched off.
    Event<> onStopped;

private:
    enum class State { Stopped, Playing, Fading };

    struct Particle {
        Vector3 position, velocity;
        float size, lifetime, age = 0;
    };

    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachLateFrame() override;
    bool IsEmitting() const { return IsPlaying() && (_loop || _time <= _duration); }
    void Restart();
    void Move(float seconds);
    void Emit(int count);

    bool _playOnEnable = false;
    bool _loop = false;
    float _duration = 0;
    float _rate = 0;
    int _burst = 0;
    /// Each particle takes a value from x to y.
    Vector2 _lifetime{1}, _speed{1}, _size{0.3f};
    float _gravity = 0;
    float _drag = 0;
    /// A particle is drawn out over the way that it covers in this many seconds.
    float _stretch = 0;
    /// The particles move along with the emitter.
    bool _local = false;
    Gradient _color{{{0, Colors::White}, {1, {1, 1, 1, 0}}}};
    AnimationCurve _sizeOverLife;
    Ref<Material> _material;

    std::vector<Particle> _particles;
    State _state = State::Stopped;
    float _time = 0;
    /// Particles that are due but not yet born.
    float _owed = 0;
    bool _owesNotice = false;
};

}  // namespace QZ::Vorlund::Engine
