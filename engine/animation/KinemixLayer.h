#pragma once

#include "engine/animation/Transitions.h"

namespace QZ::Vorlund::Engine {

/// Plays one transition at a time over the layers beneath it, fading from each to the next. Only
/// the current state raises events.
class KinemixLayer : public Tracked {
public:
    /// With nothing to fade from, the base layer shows what it plays at once.
    explicit KinemixLayer(bool isBase) : _isBase(isBase) {}

    /// A transition that is playing already goes on undisturbed.
    Ref<KinemixState> Play(const Ref<KinemixTransition>& transition);
    /// Without a fade duration, the transition's own is used.
    Ref<KinemixState> PlayFromStart(const Ref<KinemixTransition>& transition,
                                    std::optional<float> fadeDuration = {});
    void Stop();

    Ref<KinemixState> GetOrCreateState(const Ref<KinemixTransition>& transition);
    Ref<KinemixState> CurrentState() const;

    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = Clamp01(weight); }
    void SetMask(const Ref<AvatarMask>& mask) { _mask = mask; }

    /// Raised after each play, before the state first advances. By then whoever played it has
    /// given it the event sequence that it will use.
    Event<Ref<KinemixState>> onStateReady;

private:
    friend class Animator;

    struct Fade {
        float Weight() const { return elapsed >= duration ? 1 : elapsed / duration; }

        Shared<KinemixState> state;
        float duration = 0;
        float elapsed = 0;
    };

    void Advance(float seconds);
    void RaiseEvents(const Listener<int>& numbered);
    void Bind(Rig& rig) const;
    void Sample(Rig& rig, RigPose& pose);

    OrderedMap<Ref<KinemixTransition>, Shared<KinemixState>> _states;
    /// Each fades in over those before it; the last is the current state.
    std::vector<Fade> _fades;
    std::vector<Ref<KinemixState>> _unannounced;
    Ref<AvatarMask> _mask;
    float _weight = 1;
    bool _isBase;
    RigPose _mixed, _sampled;
};

}  // namespace QZ::Vorlund::Engine
