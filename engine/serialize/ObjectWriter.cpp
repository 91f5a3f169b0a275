/*
 * Turns typed values into JSON by walking their type descriptions. `Write` chooses by kind and
 * calls itself for fields, elements and the bodies of shared values. Along the way two tables
 * grow: the caller's list of engine objects, whose positions become "$eref:" texts, and the
 * writer's own numbers for shared blocks, which become "$id" and "$iref:". The order of the walk
 * therefore fixes the numbers, and the reader relies on meeting an "$id" before the references to
 * it.
 */
#include "engine/serialize/ObjectSerializer.h"

namespace QZ::Vorlund::Engine {

namespace {

// Serves one JSON text. A field pair gets a new writer, whose shared numbers start again at 0, but
// is handed the current depth so that the limit covers both.
class Writer {
public:
    Writer(ObjectList& objects, int depth) : _objects(objects), _depth(depth) {}

    /// The one form of a field pair's text.
    static std::string PairText(Type type, const void* value, ObjectList& objects, int depth) {
        return Writer(objects, depth).Write(type, value).Dump();
    }

    Json Write(Type type, const void* value) {
        // Raises the depth for this call and the calls inside it. The outermost value has depth 1,
        // so 40 levels pass and the 41st throws.
        const ScopedValue deeper(_depth, _depth + 1);
        if (_depth > ObjectSerializer::MaxDepth) {
            throw SerializationError("A " + type.Name() + " is nested too deeply to be stored");
        }
        switch (type.Kind()) {
            case TypeKind::Bool:
                return *static_cast<const bool*>(value);
            case TypeKind::Integer:
            case TypeKind::Enum:
                return static_cast<std::int64_t>(type.ReadInteger(value));
            case TypeKind::Real:
                return type == TypeOf<float>() ? WriteReal(*static_cast<const float*>(value))
                                               : WriteReal(*static_cast<const double*>(value));
            case TypeKind::Text:
                return *static_cast<const std::string*>(value);
            case TypeKind::Record:
                return WriteRecord(type, value);
            case TypeKind::Ref:
                return WriteRef(static_cast<const RefBase*>(value)->Target());
            case TypeKind::Shared:
                return WriteShared(type, *static_cast<const SharedBase*>(value));
            case TypeKind::Any:
                return WriteAny(*static_cast<const Any*>(value));
            default:
                return WriteCollection(type, value);
        }
    }

private:
    template <class T>
    static Json WriteReal(T number) {
        // JSON cannot express NaN or the infinities as numbers, so they become the texts that
        // `ReadReal` looks for.
        if (std::isfinite(number)) return number;
        return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
    }

    Json WriteAny(const Any& any) {
        if (any.IsNull()) return {};
        return Json::Object(
            {{"$type", any.GetType().Name()}, {"$value", Write(any.GetType(), any.Data())}});
    }

    Json WriteRecord(Type type, const void* record) {
        Json json = Json::Object();
        for (const FieldInfo& field : type.Fields()) {
            if (field.pairJson.empty()) {
                json.Set(field.name, Write(field.type, field.In(record)));
                continue;
            }
            // The pair's text fills a list of its own, so its positions start at 0. The list is
            // written after the text because only then is it complete, and writing it adds its
            // objects to the outer list.
            ObjectList objects;
            json.Set(field.pairJson, PairText(field.type, field.In(record), objects, _depth));
            json.Set(field.pairObjects, Write(TypeOf<ObjectList>(), &objects));
        }
        return json;
    }

    Json WriteCollection(Type type, const void* collection) {
        const ContainerOperations& items = *type.Info().container;
        std::vector<Json> content;
        for (std::size_t i = 0; i < items.size(collection); ++i) {
            // Without `keyAt` the collection is a list or a set, and its elements are written
            // bare. A map entry becomes an object with "$k" and "$v".
            if (!items.keyAt) {
                content.push_back(Write(type.Element(), items.at(collection, i)));
                continue;
            }
            content.push_back(
                Json::Object({{"$k", Write(type.Key(), items.keyAt(collection, i))},
                              {"$v", Write(type.Element(), items.at(collection, i))}}));
        }
        // The parts of a braced list are evaluated from left to right, so the size is taken before
        // `content` is moved away.
        return Json::Object({{"$rlength", static_cast<int>(content.size())},
                             {"$rcontent", Json::Array(std::move(content))}});
    }

    /// A reference to a plain object survives only where that object has been written before it.
    Json WriteRef(Tracked* target) {
        if (auto* object = dynamic_cast<Object*>(target)) {
            const std::size_t position =
                std::ranges::find(_objects, Ref(object)) - _objects.begin();
            // A search that finds nothing ends at the size of the list, which is the position that
            // the appended object gets. With A and B listed, B gives "$eref:1", and a new C is
            // added and gives "$eref:2".
            if (position == _objects.size()) _objects.emplace_back(object);
            return fmt::format("$eref:{}", position);
        }
        const int* id = target ? _ids.Find(target->OwningBlock()) : nullptr;
        return id ? Json(fmt::format("$iref:{}", *id)) : Json();
    }

    Json WriteShared(Type type, const SharedBase& shared) {
        const SharedBlock* block = shared.Block();
        if (!block) return {};
        // A block that has been met before is written as its number, so two references to one
        // object are still one object after reading.
        if (const int* id = _ids.Find(block)) return fmt::format("$iref:{}", *id);

        // The block gets its number before its body is written. An object that leads back to
        // itself then ends in an "$iref:" and not in endless recursion. The numbers are 0, 1, 2 in
        // the order of first meeting.
        Json json = Json::Object({{"$id", _ids.Add(block, static_cast<int>(_ids.size()))}});
        Type actual = type.Element();
        // The name is written only where the object's real type differs from the declared element
        // type, which is what the reader assumes when "$type" is absent.
        if (*block->type != *actual.Info().id) {
            actual = Type::OfInstance(*block->type);
            if (!actual)
                throw SerializationError(ShortTypeName(*block->type) + " is not registered");
            json.Set("$type", actual.Name());
        }
        const Json body = Write(actual, block->value);
        if (!body.IsObject()) {
            json.Set("$value", body);
        } else {
            // Members join "$id" in one object. A shared list of two thus becomes {"$id": 0,
            // "$rlength": 2, "$rcontent": [...]}.
            for (const auto& [name, member] : body.Members()) json.Set(name, member);
        }
        return json;
    }

    ObjectList& _objects;
    int _depth;
    OrderedMap<const SharedBlock*, int> _ids;
};

}  // namespace

std::string ObjectSerializer::WritePair(Type type, const void* value, ObjectList& objects) {
    // The text's positions count from 0 in this list, so earlier entries are dropped, whereas
    // `Serialize` keeps them.
    objects.clear();
    return Writer::PairText(type, value, objects, 0);
}

Json ObjectSerializer::Serialize(const Any& value, ObjectList& objects) {
    // Passing the value as an `Any` makes the outermost JSON carry its "$type", or be null when
    // the value is.
    return Writer(objects, 0).Write(TypeOf<Any>(), &value);
}

}  // namespace QZ::Vorlund::Engine
