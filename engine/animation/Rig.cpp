/*
 * Gives the properties that clips animate numbered channels, and moves values between poses and
 * objects. Binding a clip adds the channels it lacks, Sample writes the clip's values into a pose,
 * Blend mixes two poses, and Apply writes one to transforms and component fields. Poses are
 * indexed by channel, so clips must be bound before the pose they are sampled into is made.
 */
#include "engine/animation/Rig.h"

#include <cstring>

namespace QZ::Vorlund::Engine {

namespace {

Vector4 Packed(Quaternion rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// The constructor takes w first, while the packed form keeps it last.
Quaternion Unpacked(Vector4 value) {
    return {value.w, value.x, value.y, value.z};
}

Ref<Transform> FindBone(Transform& parent, const std::string& name) {
    if (const Ref<Transform> found = parent.Find(name)) return found;
    for (Transform* child = parent.FirstChild(); child; child = child->NextSibling()) {
        if (const Ref<Transform> found = FindBone(*child, name)) return found;
    }
    // Not finding a bone is a normal result, which leaves the track unbound.
    return {};
}

Ref<Component> FindOfType(const Transform& bone, Type type) {
    for (const Ref<Component>& component : bone.GetComponents<Component>()) {
        if (component->GetType().IsA(type)) return component;
    }
    return {};
}

void* Storage(Component& component, const FieldInfo& field) {
    // The cast gives the start of the whole object, which can differ from the address of its
    // Component base.
    return field.In(dynamic_cast<void*>(&component));
}

std::size_t SizeOf(const FieldInfo& field) {
    return Track::NumbersIn(field.type) * sizeof(float);
}

}  // namespace

Rig::Rig(const Ref<Transform>& root)
    : _root(root), _channels(RootChannelCount), _rest(RootChannelCount, Vector4(0)) {}

const std::vector<int>& Rig::Bind(const Ref<AnimationClip>& clip) {
    // Later calls end here, so a missing target is warned of once for each clip.
    if (const std::vector<int>* known = _bindings.Find(clip)) return *known;
    std::vector<int> channels;
    for (const Track& track : clip->Tracks()) {
        // Unbound tracks keep their place in the list, since Sample walks tracks and channels side
        // by side.
        if (channels.emplace_back(ChannelOf(track.target)) != Unbound) continue;
        Log::Warning(fmt::format("The clip {} finds nothing to animate at \"{}\"", clip->Name(),
                                 track.target.bone),
                     _root);
    }
    return _bindings.Add(clip, std::move(channels));
}

int Rig::ChannelOf(const TrackTarget& target) {
    if (target.property == TrackProperty::Velocity) return Velocity;
    if (target.property == TrackProperty::AngularVelocity) return AngularVelocity;
    Channel channel{target, FindBone(*_root, target.bone), {}};
    if (!channel.bone) return Unbound;
    Vector4 rest(0);
    if (target.field) {
        channel.component = FindOfType(*channel.bone, target.component);
        if (!channel.component) return Unbound;
        // The component may be of a derived class, so the field is looked up again by name in its
        // actual type.
        channel.target.field = channel.component->GetType().FindField(target.field->name);
        std::memcpy(&rest.x, Storage(*channel.component, *channel.target.field),
                    SizeOf(*target.field));
    } else if (target.property == TrackProperty::Rotation) {
        rest = Packed(channel.bone->LocalRotation());
    } else {
        const bool scales = target.property == TrackProperty::Scale;
        rest = Vector4(scales ? channel.bone->LocalScale() : channel.bone->LocalPosition(), 0);
    }

    const auto same = std::ranges::find_if(_channels, [&](const Channel& other) {
        return other.bone == channel.bone && other.target.property == target.property &&
               other.target.field == channel.target.field;
    });
    // Clips that animate the same property share its channel, which is what lets them blend. The
    // first rest value stays.
    if (same != _channels.end()) return static_cast<int>(same - _channels.begin());
    // Both lists grow together, so one index serves for the channel and its rest value.
    _channels.push_back(channel);
    _rest.push_back(rest);
    return static_cast<int>(_channels.size()) - 1;
}

void Rig::Sample(const Ref<AnimationClip>& clip, float progress, float speed, RigPose& pose) {
    const int* next = Bind(clip).data();
    for (const Track& track : clip->Tracks()) {
        const int channel = *next++;
        if (channel == Unbound) continue;
        const Vector4 value = clip->Evaluate(track, progress);
        if (channel < RootChannelCount) {
            // Root motion ends once a clip that doesn't loop has played through; otherwise it
            // grows with the speed.
            pose[channel] = value * (clip->IsLooping() || progress < 1 ? speed : 0);
        } else if (track.target.property == TrackProperty::Rotation) {
            const Quaternion turn = Euler(Vector3(value));
            // A relative turn is multiplied on the right, so it happens in the bone's own resting
            // frame.
            pose[channel] = Packed(track.relative ? Unpacked(_rest[channel]) * turn : turn);
        } else {
            pose[channel] = track.relative ? _rest[channel] + value : value;
        }
    }
}

const std::vector<bool>& Rig::Coverage(const Ref<AvatarMask>& mask) {
    std::vector<bool>& covered = _coverage[mask];
    // Binding can add channels after a mask was first used, so the cached answers are kept and
    // just the new channels are asked about.
    while (covered.size() < _channels.size()) {
        covered.push_back(mask->Covers(_channels[covered.size()].bone));
    }
    return covered;
}

void Rig::Blend(RigPose& pose, const RigPose& other, float weight, const Ref<AvatarMask>& mask) {
    const std::vector<bool>* covered = mask ? &Coverage(mask) : nullptr;
    for (std::size_t i = 0; i < pose.size(); ++i) {
        if (covered && !(*covered)[i]) continue;
        if (weight >= 1) {
            pose[i] = other[i];
        } else if (_channels[i].target.property == TrackProperty::Rotation) {
            // Rotations are mixed as whole quaternions, not number by number.
            pose[i] = Packed(Lerp(Unpacked(pose[i]), Unpacked(other[i]), weight));
        } else {
            pose[i] += (other[i] - pose[i]) * weight;
        }
    }
}

void Rig::Apply(const RigPose& pose) const {
    // The root channels have no bone or component to write to, so they are passed over.
    for (std::size_t i = RootChannelCount; i < pose.size(); ++i) {
        const auto& [target, bone, component] = _channels[i];
        if (component)
            std::memcpy(Storage(*component, *target.field), &pose[i].x, SizeOf(*target.field));
        if (!bone) continue;
        // The channel of a component's field has a bone too, but its property is Field, so none of
        // these three tests holds for it.
        if (target.property == TrackProperty::Position) bone->SetLocalPosition(pose[i]);
        if (target.property == TrackProperty::Rotation) bone->SetLocalRotation(Unpacked(pose[i]));
        if (target.property == TrackProperty::Scale) bone->SetLocalScale(pose[i]);
    }
}

}  // namespace QZ::Vorlund::Engine
