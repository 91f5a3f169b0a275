#pragma once

#include "engine/animation/EventSequence.h"
#include "engine/animation/Rig.h"

namespace QZ::Vorlund::Engine {

class KinemixTransition;

struct WeightedClip {
    Ref<AnimationClip> clip;
    float weight = 0;
};

/// The playback of one transition on one layer. Every play of the transition there uses the same
/// state, so its event sequence and callbacks last.
class KinemixState : public Tracked {
public:
    explicit KinemixState(const Ref<KinemixTransition>& transition);

    Ref<Object> Key() const;
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// Counts whole plays, and goes on past 1. Setting it skips the events in between.
    float NormalizedTime() const { return static_cast<float>(_progress); }
    void SetNormalizedTime(float time);
    const Shared<EventSequence>& Events() const { return _events; }
    void SetEvents(const Shared<EventSequence>& events) { _events = events; }

protected:
    Vector2 _parameter{0};

private:
    friend class KinemixLayer;

    /// A state that goes on from here without events, to be faded out.
    Shared<KinemixState> Echo() const;
    void Advance(float seconds);
    /// Raises the events that the last advance passed, until a callback interrupts the playback.
    void RaiseEvents(const Listener<int>& numbered);
    void Sample(Rig& rig, RigPose& pose);

    Ref<KinemixTransition> _transition;
    std::vector<WeightedClip> _clips;
    Shared<EventSequence> _events;
    double _progress = 0;
    /// Events up to and including this progress are done with.
    double _raisedUpTo = 0;
    /// Changes whenever the playback jumps or is replaced.
    int _interruptions = 0;
    float _speed = 1;
    RigPose _beneath, _sampled;
};

class LinearMixerState : public KinemixState {
public:
    using KinemixState::KinemixState;

    float Parameter() const { return _parameter.x; }
    void SetParameter(float parameter) { _parameter.x = parameter; }
};

class MixerState2D : public KinemixState {
public:
    using KinemixState::KinemixState;

    Vector2 Parameter() const { return _parameter; }
    void SetParameter(Vector2 parameter) { _parameter = parameter; }
};

}  // namespace QZ::Vorlund::Engine
