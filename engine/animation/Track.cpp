/*
 * Reads the keys of one animated property from JSON and evaluates them as a curve. Read resolves
 * the property's name to a target and then takes either one constant or a list of keys with rising
 * times. Smooth derives slopes from neighbouring keys and can close a loop, and Evaluate bends the
 * curve by those slopes unless it is asked for a linear one.
 */
#include "engine/animation/Track.h"

#include <cstring>

namespace QZ::Vorlund::Engine {

namespace {

struct NamedProperty {
    std::string_view name;
    TrackProperty property;
    // When set, Rig applies the value on top of the rest value instead of in its place.
    bool relative = false;
};

constexpr NamedProperty Properties[] = {
    {"position", TrackProperty::Position},
    {"offset", TrackProperty::Position, true},
    {"rotation", TrackProperty::Rotation},
    {"turn", TrackProperty::Rotation, true},
    {"scale", TrackProperty::Scale},
    {"velocity", TrackProperty::Velocity},
    {"angularVelocity", TrackProperty::AngularVelocity},
};

/// `property` is "Class.field". False after a mistake.
bool ReadField(const std::string& property, TrackTarget& target, ValueReader& reader) {
    const std::size_t dot = property.find('.');
    target.property = TrackProperty::Field;
    target.component = reader.FindClass(property.substr(0, dot), TypeOf<Component>());
    if (!target.component) return false;
    std::vector<std::string> known;
    for (const FieldInfo& field : target.component.Fields()) {
        // Fields that aren't made of floats can't be animated, so they are neither matched nor
        // suggested.
        if (!Track::NumbersIn(field.type)) continue;
        known.emplace_back(field.name);
        if (field.name == property.substr(dot + 1)) target.field = &field;
    }
    if (!target.field) reader.Unknown("field to animate", property.substr(dot + 1), known);
    return target.field;
}

bool ReadProperty(const std::string& property, Track& track, ValueReader& reader) {
    if (property.find('.') != std::string::npos) return ReadField(property, track.target, reader);
    std::vector<std::string> known;
    for (const NamedProperty& each : Properties) {
        known.emplace_back(each.name);
        if (each.name != property) continue;
        track.target.property = each.property;
        track.relative = each.relative;
        return true;
    }
    reader.Unknown("property", property, known);
    return false;
}

/// A single number stands for all axes of a vector.
Vector4 ReadValue(const Json& json, Type type, ValueReader& reader) {
    // The number fills all four places. A color is left to the reader, because that would set its
    // fourth part as well.
    if (json.IsNumber() && type != TypeOf<Color>()) return Vector4(json.AsNumber());
    Vector4 value(0);
    // Copies as many floats as the type has; the others stay 0.
    std::memcpy(&value.x, reader.ReadAny(json, type).Data(),
                Track::NumbersIn(type) * sizeof(float));
    return value;
}

Vector4 Rate(const Track::Key& from, const Track::Key& to) {
    // The times must differ, which the rising order of the keys ensures.
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean of the rates on both sides of a key, and level at a turning point.
Vector4 SlopeBetween(Vector4 before, Vector4 after) {
    Vector4 slope(0);
    for (int i = 0; i < 4; ++i) {
        // Rates of 1 and 3 give 1.5. Rates of opposite sign, or a zero, leave 0, which also keeps
        // the divisor from being zero.
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

}  // namespace

int Track::NumbersIn(Type type) {
    // The order matters, as the result is the index plus one: Vector3 at index 2 gives 3. A result
    // of 0 marks a type that can't be animated.
    const Type types[] = {TypeOf<float>(), TypeOf<Vector2>(), TypeOf<Vector3>(), TypeOf<Color>()};
    const auto found = std::ranges::find(types, type);
    return found == std::end(types) ? 0 : static_cast<int>(found - types) + 1;
}

Track Track::Read(const std::string& bone, const std::string& property, const Json& keys,
                  ValueReader& reader) {
    Track track;
    track.target.bone = bone;
    if (!ReadProperty(property, track, reader)) return track;
    const Type type = track.target.field ? track.target.field->type : TypeOf<Vector3>();
    // Only a list that starts with a list holds keys: [1, 2, 3] is one constant vector, while [[0,
    // 1], [2, 5]] is two keys.
    if (!keys.IsArray() || keys.Items().empty() || !keys.Items().front().IsArray()) {
        track.keys.push_back({0, ReadValue(keys, type, reader)});
        return track;
    }
    for (const Json& key : keys.Items()) {
        if (key.Items().size() != 2) throw JsonError("a key is [time, value]");
        const auto time = static_cast<float>(key.Items()[0].AsNumber());
        // The first key may come later than 0, but equal times are refused, since Rate divides by
        // their difference.
        if (time < 0 || (!track.keys.empty() && time <= track.keys.back().time)) {
            throw JsonError("the times of the keys must rise from 0");
        }
        track.keys.push_back({time, ReadValue(key.Items()[1], type, reader)});
    }
    return track;
}

void Track::Smooth(std::optional<float> period) {
    if (keys.size() < 2) return;
    // A loop ends on a copy of its first key. With a period of 1, keys at 0 and 0.6 gain a third
    // at 1, unless the last key already reaches that far.
    if (period && keys.back().time < keys.front().time + *period) {
        keys.push_back({keys.front().time + *period, keys.front().value});
    }
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        keys[i].slope = SlopeBetween(Rate(keys[i - 1], keys[i]), Rate(keys[i], keys[i + 1]));
    }
    if (period) {
        // Both ends get the same slope, from the rate into the last key and the rate out of the
        // first, so the curve runs smoothly across the seam.
        keys.front().slope = keys.back().slope =
            SlopeBetween(Rate(keys[keys.size() - 2], keys.back()), Rate(keys[0], keys[1]));
    }
}

Vector4 Track::Evaluate(float time, bool linear) const {
    const auto [from, to, t] = KeySpan(keys, time);
    const Vector4 change = to->value - from->value;
    if (linear) return from->value + change * t;
    const Vector4 bend = (from->slope * (1 - t) - to->slope * t) * (to->time - from->time);
    // A cubic Hermite curve. The bend vanishes at t = 0 and t = 1, so the keys are met exactly.
    // With level slopes, a change of 4 has come 0.625 of the way up at t = 0.25, where a linear
    // one has come 1.
    return from->value + change * (t * t * (3 - 2 * t)) + bend * (t * (1 - t));
}

}  // namespace QZ::Vorlund::Engine
