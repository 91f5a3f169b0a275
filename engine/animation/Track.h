#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

enum class TrackProperty { Position, Rotation, Scale, Velocity, AngularVelocity, Field };

/// One thing that clips can animate, by name.
struct TrackTarget {
    bool operator==(const TrackTarget&) const = default;

    /// The name of a descendant, or a path from the animated object; empty for that object itself.
    std::string bone;
    TrackProperty property = TrackProperty::Position;
    /// For `TrackProperty::Field`: a described float, vector or colour of a component.
    Type component;
    const FieldInfo* field = nullptr;
};

/// The keys of one property in one clip. Values have up to four numbers; rotations are Euler
/// angles.
struct Track {
    struct Key {
        float time = 0;
        Vector4 value{0};
        Vector4 slope{0};
    };

    /// How many numbers a value of the type has; 0 for a type that cannot be animated.
    static int NumbersIn(Type type);
    /// Reads the keys that content gives under a property's name.
    static Track Read(const std::string& bone, const std::string& property, const Json& keys,
                      ValueReader& reader);

    /// Sets the slopes for a curve that never overshoots its keys. A track that repeats with a
    /// `period` is led back to its first key, and passes through the seam without a jolt.
    void Smooth(std::optional<float> period);
    /// Straight lines between the keys when `linear`. Beyond its ends the track stays level.
    Vector4 Evaluate(float time, bool linear) const;

    TrackTarget target;
    /// The values are added to the bone's rest pose.
    bool relative = false;
    std::vector<Key> keys;
};

}  // namespace QZ::Vorlund::Engine
