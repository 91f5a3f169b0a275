/*
 * Builds typed values from JSON, led by the type descriptions. Both entry points run inside
 * `Placed`, which lends a `Reader` a path and turns a failure into a `SerializationError` that
 * names the place. `ReadAt` adds a step to that path and `Read` chooses the conversion by kind,
 * which leads back to `ReadAt` for fields and elements. Engine objects are looked up by position
 * in the caller's list. Shared values are looked up in a table that the reader fills as it goes,
 * so an "$id" has to be read before an "$iref:" to it.
 */
#include <charconv>
#include <limits>

#include "engine/serialize/ObjectSerializer.h"

namespace QZ::Vorlund::Engine {

namespace {

// The result points into `json`, which must outlive it. `Find` also gives null for a value that is
// no object, so a number in place of an object is reported as a missing member.
const Json& Member(const Json& json, std::string_view name) {
    if (const Json* member = json.Find(name)) return *member;
    throw JsonError(fmt::format("\"{}\" is missing", name));
}

/// The number after the prefix; nothing when the text begins otherwise.
std::optional<std::size_t> NumberAfter(std::string_view prefix, const std::string& text) {
    std::size_t number = 0;
    const char* end = text.data() + text.size();
    if (!text.starts_with(prefix)) return {};
    const auto [stop, error] = std::from_chars(text.data() + prefix.size(), end, number);
    // The digits must reach the end of the text and fit the type: "$eref:12" gives 12, while
    // "$eref:", "$eref:12x" and "$eref:-1" give nothing.
    return stop == end && error == std::errc() ? std::optional(number) : std::nullopt;
}

// JSON has no numbers for these three values, so the writer stores them as texts. Other text ends
// in the error of `AsNumber`.
double ReadReal(const Json& json) {
    using Limits = std::numeric_limits<double>;
    if (json == Json("NaN")) return Limits::quiet_NaN();
    if (json == Json("Infinity")) return Limits::infinity();
    return json == Json("-Infinity") ? -Limits::infinity() : json.AsNumber();
}

// Reads one JSON text. The numbers of shared values hold within one reader, so the text of a field
// pair gets a reader of its own.
class Reader {
public:
    /// `path` is left at the place of a failure.
    Reader(const ObjectList& objects, std::vector<std::string>& path)
        : _objects(objects), _path(path) {}

    Any ReadAny(const Json& json, Type expected) {
        if (json.IsNull()) return {};
        const std::string& name = Member(json, "$type").AsText();
        // The expected type is tried first, by its name, and so need not be in the registry. A
        // different name is looked up there, and the value may then have another type than the
        // expected one.
        const Type type = expected && expected.Name() == name ? expected : Types().FindValue(name);
        if (!type) throw JsonError("there is no type \"" + name + "\"");
        return ReadNew(Member(json, "$value"), type, name);
    }

    /// A value written with its type, made a value of `expected` where that is given.
    Any ReadHeld(const Json& json, Type expected) {
        const Any value = ReadAny(json, expected);
        if (!expected || expected.Kind() == TypeKind::Any) return value;
        Any fitted(expected, nullptr);
        // The text may have named another type, so the value is carried over into a fresh one. The
        // result has the expected type in either case.
        value.CopyTo(expected, fitted.Data());
        return fitted;
    }

    /// The one form of a field pair's text.
    void ReadPair(const std::string& text, Type type, void* value, std::string_view step) {
        ReadAt(Json::Parse(text), type, value, step);
    }

private:
    static const TypeRegistry& Types() { return World::Current().Types(); }

    // Reads into a value of its own, for set elements and map keys, which must be complete before
    // they are inserted.
    Any ReadNew(const Json& json, Type type, std::string_view step) {
        Any value(type, nullptr);
        ReadAt(json, type, value.Data(), step);
        return value;
    }

    // The step is deliberately not removed when `Read` throws: what is left in the path is the
    // place that `Placed` reports. The length of the path also serves as the nesting depth, and
    // counts on through field pairs because their readers share it.
    void ReadAt(const Json& json, Type type, void* value, std::string_view step) {
        _path.emplace_back(step);
        if (std::ssize(_path) > ObjectSerializer::MaxDepth) throw JsonError("nested too deeply");
        Read(json, type, value);
        _path.pop_back();
    }

    void Read(const Json& json, Type type, void* value) {
        switch (type.Kind()) {
            case TypeKind::Bool:
                return Any(json.AsBool()).CopyTo(type, value);
            case TypeKind::Integer:
            case TypeKind::Enum:
                if (!type.WriteInteger(value, json.AsInteger())) throw JsonError("out of range");
                return;
            case TypeKind::Real:
                if (type == TypeOf<double>()) return Any(ReadReal(json)).CopyTo(type, value);
                // JSON reals are doubles, so one is narrowed before it goes into a field that is
                // not a double.
                return Any(static_cast<float>(ReadReal(json))).CopyTo(type, value);
            case TypeKind::Text:
                return Any(json.AsText()).CopyTo(type, value);
            case TypeKind::Record:
                return ReadRecord(json, type, value);
            case TypeKind::Ref:
            case TypeKind::Shared:
                return ReadReference(json, type).CopyTo(type, value);
            case TypeKind::Any:
                return ReadAny(json, {}).CopyTo(type, value);
            default:
                return ReadCollection(json, type, value);
        }
    }

    /// A field that the text lacks keeps its default, and one that the type lacks is passed over,
    /// so that saves outlive changes to a class.
    void ReadRecord(const Json& json, Type type, void* record) {
        // Without this check a number or a list would pass as a record with no members, since
        // `Find` gives null for each field, and the record would quietly keep its defaults.
        if (!json.IsObject()) throw JsonError(fmt::format("expected a {}", type.Name()));
        for (const FieldInfo& field : type.Fields()) {
            const bool paired = !field.pairJson.empty();
            const Json* member = json.Find(paired ? field.pairJson : field.name);
            if (member && paired) {
                ObjectList objects;
                // Positions in the pair's text count in the pair's own list, so that list is read
                // first, against the outer one. If its first entry is "$eref:3", then "$eref:0" in
                // the text means object 3 of the outer list.
                ReadAt(Member(json, field.pairObjects), TypeOf<ObjectList>(), &objects, field.name);
                Reader(objects, _path)
                    .ReadPair(member->AsText(), field.type, field.In(record), field.name);
            } else if (member) {
                ReadAt(*member, field.type, field.In(record), field.name);
            }
        }
    }

    void ReadCollection(const Json& json, Type type, void* collection) {
        const ContainerOperations& items = *type.Info().container;
        const std::vector<Json>& content = Member(json, "$rcontent").Items();
        // The length is compared before the collection is cleared, so a mismatch leaves the
        // collection as it was.
        if (Member(json, "$rlength").AsInteger() != std::ssize(content)) {
            throw JsonError("\"$rlength\" is not the number of elements");
        }
        // The collection may hold default elements, which would otherwise mix with the stored
        // ones.
        items.clear(collection);
        for (const Json& item : content) {
            // The items lie side by side in a vector, so the distance from the first is the index:
            // the third item gives the step "2".
            const std::string step = std::to_string(&item - content.data());
            if (items.isSet) {
                // A set finds an element's place by its value, so the element is read in full
                // before it goes in.
                items.insert(collection, ReadNew(item, type.Element(), step).Data());
            } else if (items.keyAt) {
                // A map needs the finished key to make the slot. The value is then read straight
                // into the slot that `insert` returns.
                const Any key = ReadNew(Member(item, "$k"), type.Key(), step);
                ReadAt(Member(item, "$v"), type.Element(), items.insert(collection, key.Data()),
                       step);
            } else {
                ReadAt(item, type.Element(), items.insert(collection, nullptr), step);
            }
        }
    }

    // Null gives an empty reference, an object describes a new shared value, and anything else
    // must be text.
    Any ReadReference(const Json& json, Type type) {
        if (json.IsNull()) return {};
        if (json.IsObject() && type.Kind() == TypeKind::Shared) return ReadShared(json, type);
        const auto position = NumberAfter("$eref:", json.AsText());
        // With two objects in the list, "$eref:2" is past the end and falls through to the error
        // below.
        if (position && *position < _objects.size()) return Any(_objects[*position]);
        const auto id = NumberAfter("$iref:", json.AsText());
        if (id && _shared.Contains(*id)) return _shared.At(*id);
        throw JsonError("\"" + json.AsText() + "\" refers to nothing");
    }

    // Makes the shared object first and fills it afterwards. Without "$type" it is of the element
    // type that `type` declares.
    Any ReadShared(const Json& json, Type type) {
        const Json* name = json.Find("$type");
        const Type actual = name ? Types().Find(name->AsText()) : type.Element();
        if (!actual) throw JsonError("there is no type \"" + name->AsText() + "\"");
        const auto create = name ? actual.Members().createShared : nullptr;
        // A named type is made by its own factory, and one without a factory leaves `made` empty,
        // which the check below reports. Without a name the declared type makes the object.
        const SharedBase made = create ? create() : name ? SharedBase() : type.NewShared();
        Any value(type, nullptr);
        if (!made || !type.WriteShared(value.Data(), made)) {
            throw JsonError(fmt::format("a {} cannot be made as a {}", actual.Name(), type.Name()));
        }
        // The number is entered before the body is read, so that an "$iref:" inside the body can
        // lead back to this object. The body is then filled in through the same block.
        _shared.Add(Member(json, "$id").AsInteger(), value);
        // A body that is not an object stands under "$value". The members of one that is stand
        // beside "$id" and "$type", so the whole object is read as the body.
        const Json* plain = json.Find("$value");
        Read(plain ? *plain : json, actual, static_cast<SharedBase*>(value.Data())->Block()->value);
        return value;
    }

    const ObjectList& _objects;
    std::vector<std::string>& _path;
    OrderedMap<std::size_t, Any> _shared;
};

/// Runs `read` with a reader, and names the place of whatever goes wrong in it.
template <class Read>
auto Placed(const ObjectList& objects, const Read& read) {
    // The path is declared outside the `try` so that the handler can still read it. The steps
    // "Bag", "items" and "2" give "at /Bag/items/2: " and then the message.
    std::vector<std::string> path;
    try {
        Reader reader(objects, path);
        return read(reader);
    } catch (const std::exception& error) {
        std::string place;
        for (const std::string& step : path) place += "/" + step;
        throw SerializationError(
            fmt::format("at {}: {}", place.empty() ? "/" : place, error.what()));
    }
}

}  // namespace

void ObjectSerializer::ReadPair(const std::string& json, const ObjectList& objects, Type type,
                                void* value, Type held) {
    Placed(objects, [&](Reader& reader) {
        // The value names its own type, and so its place.
        if (type.Kind() == TypeKind::Any) {
            *static_cast<Any*>(value) = reader.ReadHeld(Json::Parse(json), held);
            return;
        }
        // Reading goes into a temporary, and `value` is touched only once that has succeeded. In
        // the branch above, the assignment likewise comes after `ReadHeld` has returned.
        Any read(type, nullptr);
        reader.ReadPair(json, type, read.Data(), type.Name());
        read.CopyTo(type, value);
    });
}

Any ObjectSerializer::Deserialize(const Json& json, Type expected, const ObjectList& objects) {
    return Placed(objects, [&](Reader& reader) { return reader.ReadHeld(json, expected); });
}

}  // namespace QZ::Vorlund::Engine
