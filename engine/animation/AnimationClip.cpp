/*
 * Reads keyframed clips from JSON, completes them after loading and evaluates their tracks at a
 * given progress. Reading keeps only tracks that have keys, and the later steps rely on this when
 * they take a track's first or last key. `WhenLoaded` settles the length that `Evaluate` and
 * `CheckContent` then use. `AvatarMask` decides which bones a layer may move.
 */
#include "engine/animation/AnimationClip.h"

namespace QZ::Vorlund::Engine {

namespace {

/// The length of a clip that is only a pose.
constexpr float PoseLength = 0.01f;

void ReadEvent(const Json& json, ClipEvent& event, ValueReader& reader) {
    if (json.Items().size() != 2) throw JsonError("an event is [time, name] or [time, number]");
    reader.Read(json.Items()[0], event.time);
    // `[0.5, 12]` sets `id` to 12, while `[0.5, "Step"]` sets `name` and leaves `id` empty.
    if (json.Items()[1].IsInteger()) {
        reader.Read(json.Items()[1], event.id.emplace());
    } else {
        reader.Read(json.Items()[1], event.name);
    }
}

}  // namespace

void ClipEvent::Describe(TypeBuilder<ClipEvent> type) {
    type.ReadWith(&ReadEvent);
}

void AnimationClip::TrackSet::Describe(TypeBuilder<TrackSet> type) {
    type.ReadWith(&Read);
}

void AnimationClip::TrackSet::Read(const Json& json, TrackSet& tracks, ValueReader& reader) {
    for (const Json::Member& bone : json.Members()) {
        for (const Json::Member& property : bone.second.Members()) {
            const auto place = reader.At(fmt::format("[{}].{}", bone.first, property.first));
            reader.Attempt([&] {
                Track track = Track::Read(bone.first, property.first, property.second, reader);
                // Runs only after the new track was read, so a track that fails to read leaves the
                // old one in place.
                std::erase_if(tracks.all,
                              [&](const Track& old) { return old.target == track.target; });
                // A track written without keys thus removes the inherited one.
                if (!track.keys.empty()) tracks.all.push_back(std::move(track));
            });
        }
    }
}

void AnimationClip::Describe(TypeBuilder<AnimationClip> type) {
    type.Base<DataAsset>()
        .Field("length", &AnimationClip::_length)
        .Field("loop", &AnimationClip::_loop)
        .Field("linear", &AnimationClip::_linear)
        .Field("tracks", &AnimationClip::_tracks)
        .Field("events", &AnimationClip::_events);
}

void AnimationClip::WhenLoaded() {
    // Without a given length, the clip lasts until its last key or event: keys up to 1.2 s and an
    // event at 1.5 s make 1.5 s.
    if (_length <= 0) {
        _length = PoseLength;
        for (const Track& track : Tracks()) _length = std::max(_length, track.keys.back().time);
        for (const ClipEvent& event : _events) _length = std::max(_length, event.time);
    }
    for (Track& track : _tracks.all) track.Smooth(_loop ? std::optional(_length) : std::nullopt);
    // Stable, so events at the same moment keep their written order.
    std::ranges::stable_sort(_events, {}, &ClipEvent::time);
}

void AnimationClip::CheckContent(ValueReader& reader) {
    for (const ClipEvent& event : _events) {
        if (event.time < 0 || event.time > _length) {
            reader.Mistake(fmt::format("the event at {} s lies outside the clip", event.time));
        }
    }
}

Vector4 AnimationClip::Evaluate(const Track& track, float progress) const {
    if (!_loop) return track.Evaluate(Clamp01(progress) * _length, _linear);
    const float first = track.keys.front().time;
    // Wraps into the stretch that starts at the first key. With a length of 2 and a first key at
    // 0.25, progress 0.1 is 0.2 s, which becomes 2.2 s, between the last key and the next round's
    // first.
    return track.Evaluate(first + Repeat(progress * _length - first, _length), _linear);
}

void AvatarMask::Describe(TypeBuilder<AvatarMask> type) {
    type.Base<DataAsset>().Field("bones", &AvatarMask::_bones);
}

bool AvatarMask::Covers(const Ref<Transform>& bone) const {
    // Climbs the parents until a name matches; past the root the bone is null, which ends the
    // search with false.
    return bone && (std::ranges::count(_bones, bone->Name()) || Covers(bone->Parent()));
}

}  // namespace QZ::Vorlund::Engine
