/*
 * Records which fields the math types have, in what order, and which of them content spells in a
 * form of its own. `DescribeClass` calls the `Describe` overloads when the members of a type are
 * first asked for. The readers named in `ReadWith` are only stored then, and run later on each
 * JSON value. Those for rotations, colours and keyframes share `ReadNumbers`, which depends on the
 * field order set here.
 */
#include <charconv>

#include "engine/content/ValueReader.h"
#include "engine/scene/LayerNames.h"

namespace QZ::Vorlund::Engine {

namespace {

/// Reads a list of `least` or more numbers into the first fields of a record.
template <class T>
void ReadNumbers(const Json& json, T& value, ValueReader& reader, std::size_t least) {
    const std::vector<FieldInfo>& fields = TypeOf<T>().Fields();
    const std::vector<Json>& items = json.Items();
    if (items.size() < least || items.size() > fields.size()) {
        return reader.Mistake(fmt::format("expected {} to {} numbers", least, fields.size()));
    }
    // Items go to fields in the order described, and fields past the last item keep what they
    // held: `[1, 0.5]` for a keyframe sets `time` and `value` and leaves both tangents alone.
    for (std::size_t i = 0; i < items.size(); ++i) {
        reader.Read(items[i], fields[i].type, fields[i].In(&value));
    }
}

void ReadRotation(const Json& json, Quaternion& rotation, ValueReader& reader) {
    ReadNumbers(json, rotation, reader, 3);
    // Three numbers are angles that sat in `x`, `y` and `z` only for the moment, and the result
    // replaces all four fields. Four numbers are the components themselves and stay as read.
    if (json.Items().size() == 3) rotation = Euler(rotation.x, rotation.y, rotation.z);
}

void ReadColor(const Json& json, Color& color, ValueReader& reader) {
    // Set before anything is read, so that a list of three numbers gives an opaque colour; a
    // fourth number overwrites it.
    color.a = 1;
    if (!json.IsText()) return ReadNumbers(json, color, reader, 3);
    const std::string text = json.AsText() + (json.AsText().size() == 7 ? "ff" : "");
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // Nine characters mean exactly eight digits, which fit 32 bits. Parsing stops at the first
    // character that is no hex digit, so stopping before the end refuses the text.
    if (text.size() != 9 || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return reader.Mistake("a colour is \"#rrggbb\" or \"#rrggbbaa\", or a list of numbers");
    }
    // `"#ff8000"` has become `ff8000ff` by now: shift 24 gives 255 / 255 = 1, shift 16 gives 128 /
    // 255, about 0.5, shift 8 gives 0, and shift 0 gives an alpha of 1.
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 255) / 255; };
    color = {channel(24), channel(16), channel(8), channel(0)};
}

void ReadLayerMask(const Json& json, LayerMask& mask, ValueReader& reader) {
    mask.value = json == Json("Everything") ? ~0 : 0;
    if (mask.value) return;
    for (const Json& item : json.Items()) {
        int layer = 0;
        LayerNames::Read(item, layer, reader);
        // Layers 3 and 5 give 8 | 32 = 40. A layer listed twice changes nothing, and an empty list
        // leaves the mask at 0.
        mask.value |= 1 << layer;
    }
}

void ReadKeyframe(const Json& json, Keyframe& key, ValueReader& reader) {
    ReadNumbers(json, key, reader, 2);
}

}  // namespace

void Describe(TypeBuilder<Vector2> type) {
    type.Positional().Field("x", &Vector2::x).Field("y", &Vector2::y);
}

void Describe(TypeBuilder<Vector2Int> type) {
    type.Positional().Field("x", &Vector2Int::x).Field("y", &Vector2Int::y);
}

void Describe(TypeBuilder<Vector3> type) {
    type.Positional().Field("x", &Vector3::x).Field("y", &Vector3::y).Field("z", &Vector3::z);
}

void Describe(TypeBuilder<Vector4> type) {
    type.Positional().Field("x", &Vector4::x).Field("y", &Vector4::y);
    type.Field("z", &Vector4::z).Field("w", &Vector4::w);
}

void Describe(TypeBuilder<Quaternion> type) {
    // `ReadRotation` fills the fields by position, so `x`, `y`, `z`, `w` must stay in this order.
    type.Positional().ReadWith(&ReadRotation).Field("x", &Quaternion::x).Field("y", &Quaternion::y);
    type.Field("z", &Quaternion::z).Field("w", &Quaternion::w);
}

void Describe(TypeBuilder<Color> type) {
    type.Positional().ReadWith(&ReadColor).Field("r", &Color::r).Field("g", &Color::g);
    type.Field("b", &Color::b).Field("a", &Color::a);
}

void Describe(TypeBuilder<Rect> type) {
    type.Positional().Field("x", &Rect::x).Field("y", &Rect::y);
    type.Field("width", &Rect::width).Field("height", &Rect::height);
}

void Describe(TypeBuilder<Bounds> type) {
    type.Field("center", &Bounds::center).Field("extents", &Bounds::extents);
}

void Describe(TypeBuilder<Ray> type) {
    type.Field("origin", &Ray::origin).Field("direction", &Ray::direction);
}

void Describe(TypeBuilder<LayerMask> type) {
    type.ReadWith(&ReadLayerMask).Field("value", &LayerMask::value);
}

void Describe(TypeBuilder<Keyframe> type) {
    type.Positional().ReadWith(&ReadKeyframe);
    type.Field("time", &Keyframe::time).Field("value", &Keyframe::value);
    type.Field("inTangent", &Keyframe::inTangent).Field("outTangent", &Keyframe::outTangent);
}

void Describe(TypeBuilder<AnimationCurve> type) {
    // As keyframes are lists of numbers themselves, `[[0, 0], [1, 1]]` can stand for a whole curve
    // of two keys.
    type.Field("keys", &AnimationCurve::keys).Shorthand("keys");
}

void Describe(TypeBuilder<GradientKey> type) {
    type.Positional().Field("time", &GradientKey::time).Field("color", &GradientKey::color);
}

void Describe(TypeBuilder<Gradient> type) {
    type.Field("keys", &Gradient::keys).Shorthand("keys");
}

}  // namespace QZ::Vorlund::Engine
