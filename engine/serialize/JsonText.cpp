// Between JSON values and text. The only file that sees the JSON library.
#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/serialize/Json.h"

namespace QZ::Vorlund::Engine {

namespace {

/// Builds a value from the parser's events, without recursion.
class Assembler final : public nlohmann::json::json_sax_t {
public:
    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        // A value with its top bit set does not fit a signed 64-bit integer and becomes a real:
        // 9223372036854775807 stays an integer, 9223372036854775808 does not.
        return Add(value >> 63 ? Json(static_cast<double>(value))
                               : Json(static_cast<std::int64_t>(value)));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // The parser reports names only inside an object, so a container is open here. In {"a": 1,
        // "a": 2} the first member has already been set when the second "a" arrives, and `Find`
        // meets it.
        if (_open.back().second.Find(name)) return Fail("\"" + name + "\" is given twice");
        _open.back().first = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        const std::size_t colon = message.find(": ");
        return Fail(std::string(message.substr(colon == message.npos ? 0 : colon + 2, 200)));
    }

    Json result;
    std::string failure;

private:
    // Takes scalars and closed containers alike. The value becomes the result when nothing is
    // open, the next item of an open array, or else the member whose name `key` left beside the
    // object.
    bool Add(Json value) {
        if (_open.empty()) {
            result = std::move(value);
        } else if (auto& [name, parent] = _open.back(); parent.IsArray()) {
            parent.Append(std::move(value));
        } else {
            parent.Set(name, std::move(value));
        }
        return true;
    }
    bool Open(Json container) {
        _open.emplace_back("", std::move(container));
        // The container is pushed before the check, so 128 nested containers pass and the 129th
        // stops the parser.
        return _open.size() <= Json::MaxDepth || Fail("nested too deeply");
    }
    bool Close() {
        // The container must leave the stack before `Add` runs, since `Add` puts the value into
        // whatever is then last: the parent, with the name that was waiting there.
        Json finished = std::move(_open.back().second);
        _open.pop_back();
        return Add(std::move(finished));
    }
    bool Fail(std::string message) {
        failure = std::move(message);
        return false;
    }

    /// The containers being filled, each with the name of its next member.
    std::vector<Json::Member> _open;
};

std::string Quoted(const std::string& text) {
    // Characters beyond ASCII are written as they are. Bytes that are not valid UTF-8 become the
    // replacement character, where the library's default would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// `depth` counts the containers around this value. With an indent of 2, the items of the outermost
// container stand 2 spaces in and its closing bracket stands at 0.
void Write(const Json& json, std::string& out, int indent, int depth) {
    bool first = true;
    const auto beginItem = [&] {
        if (!std::exchange(first, false)) out += ',';
        if (indent > 0) out.append("\n").append(indent * (depth + 1), ' ');
    };
    const auto close = [&](char bracket) {
        // `first` is still true when nothing was written, so an empty container stays "[]" or "{}"
        // without a line break.
        if (indent > 0 && !first) out.append("\n").append(indent * depth, ' ');
        out += bracket;
    };
    if (json.IsArray()) {
        out += '[';
        for (const Json& item : json.Items()) {
            beginItem();
            Write(item, out, indent, depth + 1);
        }
        close(']');
    } else if (json.IsObject()) {
        out += '{';
        for (const auto& [name, value] : json.Members()) {
            beginItem();
            out += Quoted(name) + (indent > 0 ? ": " : ":");
            Write(value, out, indent, depth + 1);
        }
        close('}');
    } else if (json.IsText()) {
        out += Quoted(json.AsText());
    } else if (json.IsInteger()) {
        out += std::to_string(json.AsInteger());
    } else if (json.IsNumber()) {
        // The library writes 1.0 as "1.0", so that it is read back as a real and not as an
        // integer. It would write NaN and the infinities as null.
        out += nlohmann::json(json.AsNumber()).dump();
    } else {
        out += json.IsNull() ? "null" : json.AsBool() ? "true" : "false";
    }
}

}  // namespace

Json Json::Parse(std::string_view text) {
    std::istringstream stream{std::string(text)};
    Assembler assembler;
    // The last two arguments refuse anything after the value and skip comments. A false return
    // means that an `Assembler` method returned false, and then `failure` says why.
    if (nlohmann::json::sax_parse(stream, &assembler, nlohmann::json::input_format_t::json, true,
                                  true)) {
        return std::move(assembler.result);
    }
    // The stream's position tells how far the parser got, which is why it reads from a stream.
    const std::string_view read =
        text.substr(0, stream.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in));
    throw JsonError(fmt::format("line {}, column {}: {}", std::ranges::count(read, '\n') + 1,
                                read.size() - (read.rfind('\n') + 1), assembler.failure));
}

std::string Json::Dump(int indent) const {
    std::string out;
    Write(*this, out, indent, 0);
    return out;
}

}  // namespace QZ::Vorlund::Engine
