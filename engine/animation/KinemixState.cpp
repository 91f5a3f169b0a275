/*
 * Tracks the playback of one transition: its progress in plays, the weights of its clips and how
 * far its events have been raised. Advancing moves only the progress and weights, and RaiseEvents
 * later covers the whole span since it last ran. Sampling mixes the weighted clips over the pose
 * beneath.
 */
#include "engine/animation/KinemixState.h"

#include "engine/animation/Transitions.h"

namespace QZ::Vorlund::Engine {

KinemixState::KinemixState(const Ref<KinemixTransition>& transition)
    : _transition(transition), _events(MakeShared<EventSequence>(transition->Events())) {
    for (const Ref<AnimationClip>& clip : transition->Clips()) _clips.push_back({clip});
}

Ref<Object> KinemixState::Key() const {
    return _transition ? _transition->Key() : nullptr;
}

void KinemixState::SetNormalizedTime(float time) {
    _progress = time;
    // Just below the time, so that after a jump to 0 an event at 0 is still due.
    _raisedUpTo = std::nextafter(time, time - 1);
    ++_interruptions;
}

Shared<KinemixState> KinemixState::Echo() const {
    const Shared<KinemixState> echo = MakeShared<KinemixState>(_transition);
    echo->_parameter = _parameter;
    echo->_progress = _progress;
    echo->_speed = _speed;
    return echo;
}

void KinemixState::Advance(float seconds) {
    _transition->Weigh(_parameter, _clips);
    float length = 0;
    // Lengths of 1 and 3 weighted 0.25 and 0.75 make 2.5, so one second at speed 1 adds 0.4.
    for (const auto& [clip, weight] : _clips) length += clip->Length() * weight;
    if (length > 0) _progress += seconds * _speed / length;
}

void KinemixState::RaiseEvents(const Listener<int>& numbered) {
    // Moved on before any callback runs, so that a callback that jumps the playback leaves its own
    // mark in place.
    const double from = std::exchange(_raisedUpTo, _progress), to = _progress;
    const int interruptions = _interruptions;
    // Keeps the sequence alive if a callback sets another.
    const Shared<EventSequence> events = _events;
    const AnimationClip& leader = *std::ranges::max(_clips, {}, &WeightedClip::weight).clip;

    const int lastLap = leader.IsLooping() ? static_cast<int>(to) : 0;
    // From 0.9 to 1.2 a looping clip visits laps 0 and 1, raising an event at 0.95 and then one at
    // 0.1.
    for (int lap = std::clamp(static_cast<int>(from), 0, std::max(lastLap, 0)); lap <= lastLap;
         ++lap) {
        const auto isDue = [&](double time) {
            return interruptions == _interruptions && from < lap + time && lap + time <= to;
        };
        for (const ClipEvent& event : leader.Events()) {
            if (event.id && isDue(event.time / leader.Length())) numbered(*event.id);
        }
        for (const EventSequence::Entry& entry : events->Entries()) {
            if (isDue(entry.normalizedTime)) entry.callbacks.Raise();
        }
    }
}

void KinemixState::Sample(Rig& rig, RigPose& pose) {
    _beneath = pose;
    float total = 0;
    for (const auto& [clip, weight] : _clips) {
        if (weight <= 0) continue;
        total += weight;
        _sampled = _beneath;
        rig.Sample(clip, NormalizedTime(), _speed, _sampled);
        // Dividing by the running total gives a weighted mean: weights of 0.5, 0.25 and 0.25 blend
        // by 1, 1/3 and 1/4.
        rig.Blend(pose, _sampled, weight / total);
    }
}

}  // namespace QZ::Vorlund::Engine
