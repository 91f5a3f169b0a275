#pragma once

#include "engine/animation/Track.h"

namespace QZ::Vorlund::Engine {

/// A moment in a clip: `[seconds, "Name"]` for an event sequence, `[seconds, 12]` for the
/// `IAnimationEventListener`s beside the animator.
struct ClipEvent {
    static void Describe(TypeBuilder<ClipEvent> type);

    float time = 0;
    std::string name;
    std::optional<int> id;
};

/// Keyframed motion for the named parts of a hierarchy.
class AnimationClip : public DataAsset {
public:
    static void Describe(TypeBuilder<AnimationClip> type);

    /// In seconds; never 0.
    float Length() const { return _length; }
    bool IsLooping() const { return _loop; }
    const std::vector<Track>& Tracks() const { return _tracks.all; }
    const std::vector<ClipEvent>& Events() const { return _events; }

    /// `progress` counts whole plays of the clip.
    Vector4 Evaluate(const Track& track, float progress) const;

protected:
    void WhenLoaded() override;
    void CheckContent(ValueReader& reader) override;

private:
    /// Read over what is there, so that a clip which extends another replaces single tracks.
    struct TrackSet {
        static void Describe(TypeBuilder<TrackSet> type);
        static void Read(const Json& json, TrackSet& tracks, ValueReader& reader);

        std::vector<Track> all;
    };

    float _length = 0;
    bool _loop = false;
    bool _linear = false;
    TrackSet _tracks;
    std::vector<ClipEvent> _events;
};

/// The parts of a hierarchy that a layer animates: the named bones and everything under them.
class AvatarMask : public DataAsset {
public:
    static void Describe(TypeBuilder<AvatarMask> type);

    bool Covers(const Ref<Transform>& bone) const;

private:
    std::vector<std::string> _bones;
};

}  // namespace QZ::Vorlund::Engine
