#include "vorlund-core/foundation/storage/StringRead.h"

#include <charconv>

#include "vorlund-core/foundation/extensions/TextExtensions.h"

namespace QZ::Vorlund::Core {

namespace StringRead {
namespace {

using KStringExtension::Split;

template <class T>
T Parse(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        const std::string word = KStringExtension::ToLower(text);
        if (word == "true" || word == "false") return word == "true";
    } else {
        T number{};
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        if (stop == end && error == std::errc()) return number;
    }
    throw std::invalid_argument("\"" + text + "\" is not a " + TypeOf<T>().Name());
}

bool Has(const std::string& text, std::string_view marker) {
    return text.find(marker) != text.npos;
}

template <class T>
bool GetOne(const std::string& record, std::string_view marker, const std::string& key, T& value) {
    std::optional<std::string> text;
    for (const std::string& entry : Split(record, '|')) {
        const Names parts = Split(entry, '=');
        if (Has(entry, marker) && parts[0] == key) text = parts.at(1);
    }
    value = text ? Parse<T>(*text) : T();
    return text.has_value();
}

/// An empty marker takes every entry that has a value, or should have one.
template <class T>
void GetAll(const std::string& record, std::string_view marker, Names& names,
            std::vector<T>& values) {
    names.clear();
    values.clear();
    for (const std::string& entry : Split(record, '|')) {
        const Names parts = Split(entry, '=');
        // A flag, or nothing between two bars, has no value part to take. Reading every value
        // passes over them, where taking that part would make any record with a flag fail.
        const bool valueless = entry.empty() || (parts.size() == 1 && Has(entry, "flag*"));
        if (valueless || !Has(parts[0], marker)) continue;
        names.push_back(KStringExtension::Without(parts[0], marker));
        values.push_back(Parse<T>(parts.at(1)));
    }
}

template <class T>
OrderedMap<std::string, T> GetMap(const std::string& record, std::string_view marker) {
    Names names;
    std::vector<T> values;
    GetAll(record, marker, names, values);
    OrderedMap<std::string, T> map;
    for (std::size_t i = 0; i < names.size(); ++i) map.Add(names[i], values[i]);
    return map;
}

}  // namespace

std::string ConstructFloat(const std::string& name, float value) {
    return "f*" + name + "=" + fmt::format("{}", value);
}
std::string ConstructInt(const std::string& name, int value) {
    return "i*" + name + "=" + std::to_string(value);
}
std::string ConstructBool(const std::string& name, bool value) {
    return "b*" + name + "=" + (value ? "True" : "False");
}
std::string ConstructString(const std::string& name, const std::string& value) {
    return "s*" + name + "=" + value;
}

bool GetFloat(const std::string& record, const std::string& key, float& value) {
    return GetOne(record, "f*", key, value);
}
bool GetInt(const std::string& record, const std::string& key, int& value) {
    return GetOne(record, "i*", key, value);
}
bool GetBool(const std::string& record, const std::string& key, bool& value) {
    return GetOne(record, "b*", key, value);
}
bool GetString(const std::string& record, const std::string& key, std::string& value) {
    return GetOne(record, "s*", key, value);
}

void GetAllFloats(const std::string& record, Names& names, std::vector<float>& values) {
    GetAll(record, "f*", names, values);
}
void GetAllInts(const std::string& record, Names& names, std::vector<int>& values) {
    GetAll(record, "i*", names, values);
}
void GetAllBools(const std::string& record, Names& names, std::vector<bool>& values) {
    GetAll(record, "b*", names, values);
}
void GetAllStrings(const std::string& record, Names& names, Names& values) {
    GetAll(record, "s*", names, values);
}
void GetAllTyped(const std::string& record, Names& names, Names& values) {
    GetAll(record, "", names, values);
}

OrderedMap<std::string, float> GetAllFloats(const std::string& record) {
    return GetMap<float>(record, "f*");
}
OrderedMap<std::string, int> GetAllInts(const std::string& record) {
    return GetMap<int>(record, "i*");
}
OrderedMap<std::string, bool> GetAllBools(const std::string& record) {
    return GetMap<bool>(record, "b*");
}
OrderedMap<std::string, std::string> GetAllStrings(const std::string& record) {
    return GetMap<std::string>(record, "s*");
}
OrderedMap<std::string, std::string> GetAllTyped(const std::string& record) {
    return GetMap<std::string>(record, "");
}

Names GetFlags(const std::string& record) {
    Names flags;
    for (const std::string& entry : Split(record, '|')) {
        if (Has(entry, "flag*")) flags.push_back(Split(entry, '*')[1]);
    }
    return flags;
}

bool ContainsFlag(const std::string& record, const std::string& flag) {
    return std::ranges::count(GetFlags(record), flag) > 0;
}

}  // namespace StringRead

}  // namespace QZ::Vorlund::Core
