/*
 * Holds one JSON value as a kind and a field for its contents, with lists and objects nesting
 * further values. The strict readers check the kind through `Expect` and throw a `JsonError` that
 * names both kinds. Whole numbers and reals are separate kinds, though `AsNumber` takes either.
 * Objects keep their members in the order in which they were added.
 */
#include "engine/serialize/Json.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace QZ::Vorlund::Engine {

namespace {

// Indexed by `Json::Kind`, so the order must follow that enum.
constexpr std::string_view kindNames[] = {"null",   "true or false", "a whole number", "a number",
                                          "a text", "a list",        "an object"};

void Expect(const Json& json, Json::Kind kind) {
    if (json.GetKind() == kind) return;
    throw JsonError(
        fmt::format("expected {}, found {}", kindNames[static_cast<int>(kind)], json.KindName()));
}

/// The double with the fewest digits that still converts to this float.
double Shortest(float value) {
    // Widening 0.1f gives about 0.100000001490116, but its text is "0.1", and the double 0.1
    // converts back to the same float.
    const std::string text = fmt::format("{}", value);
    // Stays the plain widened value if the text cannot be parsed.
    double shortest = value;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    return static_cast<float>(shortest) == value ? shortest : value;
}

}  // namespace

Json::Json() = default;
// A truth value is kept in `_integer` as 0 or 1; the kind tells it from a number.
Json::Json(bool value) : _kind(Kind::Bool), _integer(value) {}
Json::Json(int value) : Json(std::int64_t{value}) {}
Json::Json(std::int64_t value) : _kind(Kind::Integer), _integer(value) {}
Json::Json(float value) : Json(Shortest(value)) {}
Json::Json(double value) : _kind(Kind::Real), _real(value) {
    // Floats pass through here too, so infinities and NaN are refused for both types.
    if (!std::isfinite(value)) throw JsonError("JSON holds only finite numbers");
}
Json::Json(std::string value) : _kind(Kind::Text), _text(std::move(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;
// Compares the kind as well, so 1 and 1.0 differ. Objects with the same members in another order
// differ too.
bool Json::operator==(const Json&) const = default;

Json Json::Array(std::vector<Json> items) {
    Json json;
    json._kind = Kind::Array;
    json._items = std::move(items);
    return json;
}

// Names are not compared here; if one occurs twice, `Find` yields the first.
Json Json::Object(std::vector<Member> members) {
    Json json;
    json._kind = Kind::Object;
    json._members = std::move(members);
    return json;
}

std::string_view Json::KindName() const {
    return kindNames[static_cast<int>(_kind)];
}

bool Json::AsBool() const {
    Expect(*this, Kind::Bool);
    return _integer;
}

std::int64_t Json::AsInteger() const {
    Expect(*this, Kind::Integer);
    return _integer;
}

double Json::AsNumber() const {
    // Whole numbers beyond 2^53 may be rounded by the conversion.
    if (IsInteger()) return static_cast<double>(_integer);
    Expect(*this, Kind::Real);
    return _real;
}

const std::string& Json::AsText() const {
    Expect(*this, Kind::Text);
    return _text;
}

const std::vector<Json>& Json::Items() const {
    Expect(*this, Kind::Array);
    return _items;
}

const std::vector<Json::Member>& Json::Members() const {
    Expect(*this, Kind::Object);
    return _members;
}

const Json* Json::Find(std::string_view name) const {
    // The kind is not checked: a value that is no object has no members, so the answer is null and
    // not an error.
    for (const Member& member : _members) {
        if (member.first == name) return &member.second;
    }
    return nullptr;
}

void Json::Set(std::string_view name, Json value) {
    Expect(*this, Kind::Object);
    // A known name keeps its place and gets the new value. A new one goes to the end, which may
    // move the members and leave pointers from `Find` dangling.
    if (const Json* existing = Find(name)) {
        *const_cast<Json*>(existing) = std::move(value);
    } else {
        _members.emplace_back(name, std::move(value));
    }
}

void Json::Append(Json item) {
    Expect(*this, Kind::Array);
    // The item came in by value, so a list can be given a copy of itself or of one of its own
    // items.
    _items.push_back(std::move(item));
}

}  // namespace QZ::Vorlund::Engine
