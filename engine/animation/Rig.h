#pragma once

#include "engine/animation/AnimationClip.h"

namespace QZ::Vorlund::Engine {

/// A value for each channel of a rig. Rotations are quaternions here.
using RigPose = std::vector<Vector4>;

/// Ties the tracks of clips to the objects of one hierarchy. Each property that a clip animates
/// becomes a channel, and what it was at that moment is its rest value.
class Rig {
public:
    /// Root motion, in the animated object's space, is blended like any other channel.
    enum RootChannel { Velocity, AngularVelocity, RootChannelCount };
    static constexpr int Unbound = -1;

    explicit Rig(const Ref<Transform>& root);

    /// The channel of each of the clip's tracks. What the hierarchy lacks is warned of once.
    const std::vector<int>& Bind(const Ref<AnimationClip>& clip);
    const RigPose& Rest() const { return _rest; }

    /// Overwrites the channels that the clip animates. `speed` scales its root motion.
    void Sample(const Ref<AnimationClip>& clip, float progress, float speed, RigPose& pose);
    /// Moves `pose` towards `other`; with a mask, only where it covers.
    void Blend(RigPose& pose, const RigPose& other, float weight, const Ref<AvatarMask>& mask = {});
    void Apply(const RigPose& pose) const;

private:
    struct Channel {
        TrackTarget target;
        Ref<Transform> bone;
        Ref<Component> component;
    };

    int ChannelOf(const TrackTarget& target);
    const std::vector<bool>& Coverage(const Ref<AvatarMask>& mask);

    Ref<Transform> _root;
    std::vector<Channel> _channels;
    RigPose _rest;
    OrderedMap<Ref<AnimationClip>, std::vector<int>> _bindings;
    OrderedMap<Ref<AvatarMask>, std::vector<bool>> _coverage;
};

}  // namespace QZ::Vorlund::Engine
