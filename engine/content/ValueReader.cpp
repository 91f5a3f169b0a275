// Plain values, records and containers.
#include "engine/content/ValueReader.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/Suggestion.h"

namespace QZ::Vorlund::Engine {

// Remembers how long the place was before the step is added, and the destructor cuts back to that
// length, so places must end in the reverse order of their making. From "door", the step "size"
// gives "door.size", and a further "[2]" gives "door.size[2]", without a dot.
ValueReader::Place::Place(ValueReader& reader, std::string_view step)
    : _reader(reader), _length(reader._place.size()) {
    if (!step.starts_with('[')) reader._place += '.';
    reader._place += step;
}

ValueReader::ValueReader(ContentLibrary& library, std::string file, std::string place,
                         const ObjectScope* scope)
    : _library(library), _file(std::move(file)), _place(std::move(place)), _scope(scope) {}

// Reading does not stop here: the caller has to return or skip by itself. The list belongs to the
// library, and its length is what `Read` goes by.
void ValueReader::Mistake(const std::string& message) {
    _library._mistakes.push_back(fmt::format("{}: {}: {}", _file, _place, message));
}

void ValueReader::Unknown(std::string_view what, std::string_view name,
                          const std::vector<std::string>& known) {
    Mistake(UnknownNameMessage(what, name, known));
}

bool ValueReader::Read(const Json& json, Type type, void* value) {
    // Comparing counts also catches mistakes recorded deep inside nested reads, which have no
    // other way to make this return false.
    const std::size_t before = _library._mistakes.size();
    Attempt([&] { ReadValue(json, type, value); });
    return _library._mistakes.size() == before;
}

Any ValueReader::ReadAny(const Json& json, Type type) {
    // This branch does not go through `Attempt`, so what `ReadUntyped` throws reaches the caller.
    if (type.Kind() == TypeKind::Any) return ReadUntyped(json);
    Any value(type, nullptr);
    Read(json, type, value.Data());
    return value;
}

void ValueReader::ReadValue(const Json& json, Type type, void* value) {
    switch (type.Kind()) {
        case TypeKind::Bool:
            *static_cast<bool*>(value) = json.AsBool();
            return;
        case TypeKind::Integer:
            if (!type.WriteInteger(value, json.AsInteger())) Mistake("the number is out of range");
            return;
        case TypeKind::Real:
            // A double is stored as it is, while a float is checked after narrowing: 1e39 is
            // finite as a double but infinite as a float, so it is reported and the old value
            // stays.
            if (type == TypeOf<double>()) {
                *static_cast<double*>(value) = json.AsNumber();
            } else if (const auto number = static_cast<float>(json.AsNumber());
                       std::isfinite(number)) {
                *static_cast<float*>(value) = number;
            } else {
                Mistake("the number is out of range");
            }
            return;
        case TypeKind::Text:
            *static_cast<std::string*>(value) = json.AsText();
            return;
        case TypeKind::Enum:
            return ReadEnum(json, type, value);
        case TypeKind::Record:
            return ReadRecord(json, type, value);
        case TypeKind::Ref:
            return ReadRef(json, type, value);
        case TypeKind::Shared:
            return ReadShared(json, type, value);
        case TypeKind::List:
            // `AppendItems` only adds, so without this the items already there would stay in front
            // of the new ones. "+name" skips this step for that very reason.
            type.Info().container->clear(value);
            return AppendItems(json, type, value);
        case TypeKind::Map:
            return ReadMap(json, type, value);
        case TypeKind::Any:
            *static_cast<Any*>(value) = ReadUntyped(json);
    }
}

void ValueReader::ReadEnum(const Json& json, Type type, void* value) {
    const std::span<const Enumerator> all = type.Info().enumerators();
    long long number = 0;
    // A lone name is treated as a list of one. The values are joined bit by bit, so names worth 1
    // and 4 give 5, and an empty array gives 0.
    for (const Json& name : json.IsArray() ? json.Items() : std::vector{json}) {
        const auto found = std::ranges::find(all, name.AsText(), &Enumerator::name);
        if (found == all.end()) {
            std::vector<std::string> known;
            for (const Enumerator& each : all) known.emplace_back(each.name);
            // Leaves before the write below, so one unknown name keeps the whole old value.
            return Unknown(type.Name(), name.AsText(), known);
        }
        number |= found->value;
    }
    type.WriteInteger(value, number);
}

void ValueReader::ReadRecord(const Json& json, Type type, void* value) {
    const ClassInfo& members = type.Members();
    // The type's own hook comes before the other forms, and it is why `ReadFields` must not come
    // back here: a hook that calls it would otherwise call itself without end.
    if (members.read) return members.read(json, value, *this);
    if (members.positional && json.IsArray()) {
        // Checked before anything is written, so an array of the wrong length changes no field.
        // The items are then matched to the fields purely by order, which makes the order of
        // `fields` part of the content format.
        if (json.Items().size() != members.fields.size()) {
            return Mistake(fmt::format("a {} has {} values", members.name, members.fields.size()));
        }
        const Json* item = json.Items().data();
        for (const FieldInfo& field : members.fields) ReadField(*item++, field, value);
    } else if (!members.shorthand.empty() && !json.IsObject()) {
        // Anything but an object stands for the one shorthand field. An array gets here only when
        // the type is not positional.
        ReadField(json, *type.FindField(members.shorthand), value);
    } else {
        ReadFields(json, type, value);
    }
}

void ValueReader::ReadFields(const Json& json, Type type, void* object,
                             std::initializer_list<std::string_view> except) {
    if (!json.IsObject()) {
        return Mistake(fmt::format("expected a {}, found {}", type.Name(), json.KindName()));
    }
    for (const auto& [name, member] : json.Members()) {
        // Skipped before the lookup, so that a name the caller handles itself, such as "type", is
        // not reported as an unknown field.
        if (std::ranges::count(except, name)) continue;
        const bool append = name.starts_with('+');
        // `append` counts as 0 or 1 here: "+tags" is looked up as "tags", and "tags" stays whole.
        const FieldInfo* field = type.FindField(std::string_view(name).substr(append));
        if (!field) {
            std::vector<std::string> known;
            for (const FieldInfo& each : type.Fields()) known.emplace_back(each.name);
            Unknown("field", name, known);
            continue;
        }
        const Place place = At(name);
        if (append) {
            // `AppendItems` is called directly rather than through `Read`, so it needs its own
            // `Attempt`. Without it a throw would also lose the members that follow.
            Attempt([&] { AppendItems(member, field->type, field->In(object)); });
        } else {
            ReadField(member, *field, object);
        }
    }
}

void ValueReader::ReadField(const Json& json, const FieldInfo& field, void* object) {
    // A field's hook takes the place of its type's usual reading. Both ways catch exceptions, so a
    // bad field does not stop its neighbours.
    if (field.read) return Attempt([&] { field.read(json, field.In(object), *this); });
    Read(json, field.type, field.In(object));
}

void ValueReader::AppendItems(const Json& json, Type type, void* list) {
    // A record with a shorthand passes the items on to that field, through as many such records as
    // are nested, until a list is reached or the kind is refused below.
    if (type.Kind() == TypeKind::Record && !type.Members().shorthand.empty()) {
        const FieldInfo& inner = *type.FindField(type.Members().shorthand);
        return AppendItems(json, inner.type, inner.In(list));
    }
    if (type.Kind() != TypeKind::List) return Mistake("only a list can be appended to");
    const ContainerOperations& items = *type.Info().container;
    for (std::size_t i = 0; i < json.Items().size(); ++i) {
        const Place place = At(fmt::format("[{}]", i));
        // A set gets each element complete, since its place depends on its value. A list makes the
        // element first and fills it where it lies, so an item with a mistake still leaves an
        // element behind.
        if (items.isSet) {
            items.insert(list, ReadAny(json.Items()[i], type.Element()).Data());
        } else {
            Read(json.Items()[i], type.Element(), items.insert(list, nullptr));
        }
    }
}

void ValueReader::ReadMap(const Json& json, Type type, void* map) {
    for (const auto& [name, member] : json.Members()) {
        const Place place = At(fmt::format("[{}]", name));
        Any key(type.Key(), nullptr);
        // JSON names are text, so "12" has to be parsed into a number before it can fill an
        // integer key. Other keys are read from the text itself.
        const bool numeric = type.Key().Kind() == TypeKind::Integer;
        // An entry whose key cannot be read is dropped whole, before anything is inserted. Unlike
        // a list, the map is not cleared first, so entries that the JSON leaves out remain.
        if (!Read(numeric ? Json::Parse(name) : Json(name), type.Key(), key.Data())) continue;
        Read(member, type.Element(), type.Info().container->insert(map, key.Data()));
    }
}

}  // namespace QZ::Vorlund::Engine
