/*
 * Keeps one state for each transition and a stack of fades, the last of which is current. A play
 * pushes a fade and queues its state; the next advance announces the state, moves the fades on and
 * drops those that a full one hides. Sampling blends the fades in order and lays the result over
 * the pose from the layers beneath.
 */
#include "engine/animation/KinemixLayer.h"

namespace QZ::Vorlund::Engine {

Ref<KinemixState> KinemixLayer::GetOrCreateState(const Ref<KinemixTransition>& transition) {
    if (const Shared<KinemixState>* known = _states.Find(transition)) return *known;
    return _states.Add(transition, transition->CreateState());
}

Ref<KinemixState> KinemixLayer::CurrentState() const {
    return _fades.empty() ? nullptr : _fades.back().state.Get();
}

Ref<KinemixState> KinemixLayer::Play(const Ref<KinemixTransition>& transition) {
    const Ref<KinemixState> state = GetOrCreateState(transition);
    return state == CurrentState() ? state : PlayFromStart(transition);
}

Ref<KinemixState> KinemixLayer::PlayFromStart(const Ref<KinemixTransition>& transition,
                                              std::optional<float> fadeDuration) {
    const Shared<KinemixState> state = SharedFrom(GetOrCreateState(transition).Get());
    // Makes a RaiseEvents that is still running on the replaced state raise nothing more.
    if (const Ref<KinemixState> current = CurrentState()) ++current->_interruptions;
    for (Fade& fade : _fades) {
        // The state is about to jump to its start, so its older fades go on with a copy that keeps
        // the old progress.
        if (fade.state == state) fade.state = state->Echo();
    }
    const float duration = fadeDuration.value_or(transition->FadeDuration());
    if (duration <= 0) _fades.clear();
    // A duration of 0 has full weight at once, and Weight never gets to its division.
    _fades.push_back({state, _isBase && _fades.empty() ? 0 : duration});

    state->SetNormalizedTime(0);
    state->SetSpeed(transition->Speed());
    // Weighs the clips without moving the progress.
    state->Advance(0);
    if (std::ranges::count(_unannounced, Ref(state.Get())) == 0) _unannounced.push_back(state);
    return state;
}

void KinemixLayer::Stop() {
    if (const Ref<KinemixState> current = CurrentState()) ++current->_interruptions;
    _fades.clear();
}

void KinemixLayer::Advance(float seconds) {
    // The list is emptied first, so a state that a callback plays is queued for the next advance.
    for (const Ref<KinemixState>& state : std::exchange(_unannounced, {})) {
        Guarded(state->Key().Get(), [&] { onStateReady.Raise(state); });
    }
    // The last fade at full weight. With weights of 0.4, 1 and 0.2 it is 1, and the first fade is
    // dropped.
    std::size_t hidden = 0;
    for (std::size_t i = 0; i < _fades.size(); ++i) {
        _fades[i].elapsed += seconds;
        _fades[i].state->Advance(seconds);
        if (_fades[i].Weight() >= 1) hidden = i;
    }
    _fades.erase(_fades.begin(), _fades.begin() + hidden);
}

void KinemixLayer::RaiseEvents(const Listener<int>& numbered) {
    const Ref<KinemixState> current = CurrentState();
    // A state that a callback has only just played waits until it has been announced.
    if (current && _unannounced.empty()) current->RaiseEvents(numbered);
}

void KinemixLayer::Bind(Rig& rig) const {
    for (const Fade& fade : _fades) {
        for (const WeightedClip& each : fade.state->_clips) rig.Bind(each.clip);
    }
}

void KinemixLayer::Sample(Rig& rig, RigPose& pose) {
    if (_fades.empty() || _weight <= 0) return;
    _mixed = pose;
    for (const Fade& fade : _fades) {
        _sampled = pose;
        fade.state->Sample(rig, _sampled);
        rig.Blend(_mixed, _sampled, fade.Weight());
    }
    rig.Blend(pose, _mixed, _weight, _mask);
}

}  // namespace QZ::Vorlund::Engine
