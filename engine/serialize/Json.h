#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QZ::Vorlund::Engine {

/// Text that is not JSON, or a JSON value used as a kind that it is not.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. The members of an object keep the order in which they were written.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };
    using Member = std::pair<std::string, Json>;

    /// Deeper nesting is refused while parsing, so that no walk over a value overflows the stack.
    static constexpr int MaxDepth = 128;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    static Json Object(std::vector<Member> members = {});

    /// Reads JSON with comments. Throws a `JsonError` that gives the line and the column, also for
    /// a member name used twice in one object.
    static Json Parse(std::string_view text);
    /// Writes text that `Parse` reads back equal; `indent` 0 writes one line.
    std::string Dump(int indent = 0) const;

    Kind GetKind() const { return _kind; }
    /// "a number", "a list" and so on, for messages.
    std::string_view KindName() const;
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsInteger() const { return _kind == Kind::Integer; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    /// Each of these throws a `JsonError` ("expected a list, found a number") for another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;

    /// The member of that name; null when there is none, or this is no object.
    const Json* Find(std::string_view name) const;
    /// Replaces the member of that name, or adds it last.
    void Set(std::string_view name, Json value);
    void Append(Json item);

    bool operator==(const Json& other) const;

private:
    Kind _kind = Kind::Null;
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _text;
    std::vector<Json> _items;
    std::vector<Member> _members;
};

}  // namespace QZ::Vorlund::Engine
