/*
 * Builds the record of a class's members and calls methods through it. Members of bases and
 * embedded objects are copied into the class's own lists with their offsets shifted, so a member
 * is reached from the address of the whole object without walking up the bases. Field names are
 * views, so their text must outlive the record.
 */
#include "engine/reflect/ClassInfo.h"

#include <fmt/core.h>

#include "engine/reflect/Any.h"

namespace QZ::Vorlund::Engine {

namespace {

template <class Member>
void AppendShifted(std::vector<Member>& to, const std::vector<Member>& from,
                   std::ptrdiff_t offset) {
    // A field at 8 in a base that starts at 16 is recorded at 24.
    for (const Member& member : from) to.emplace_back(member).offset += offset;
}

}  // namespace

const void* Attributes::Find(const std::type_info& id) const {
    // The type must match exactly, and the first match wins.
    for (const SharedBase& value : values) {
        if (*value.Block()->type == id) return value.Address();
    }
    return nullptr;
}

Any MethodInfo::Invoke(void* object, std::span<const Any> arguments) const {
    if (arguments.size() != parameters.size()) {
        throw std::invalid_argument(fmt::format("{} takes {} arguments, not {}", name,
                                                parameters.size(), arguments.size()));
    }
    // The method expects the address of the part that declares it, so the object is shifted there.
    // Only the number of arguments has been checked by now.
    return call(*this, static_cast<char*>(object) + offset, arguments.data());
}

void ClassInfo::Inherit(Type from, std::ptrdiff_t offset) {
    const ClassInfo& inherited = from.Members();
    // The first type inherited becomes the base, and it is listed among the interfaces as well.
    if (!base) base = from;
    interfaces.push_back(from);
    AppendShifted(fields, inherited.fields, offset);
    AppendShifted(methods, inherited.methods, offset);
    AppendShifted(injectedFields, inherited.injectedFields, offset);
    AppendShifted(injectedMethods, inherited.injectedMethods, offset);
    companions.insert(companions.end(), inherited.companions.begin(), inherited.companions.end());
    // A later base overrides an earlier one, but only with a value that was set.
    if (inherited.scriptOrder != 0) scriptOrder = inherited.scriptOrder;
    if (!inherited.shorthand.empty()) shorthand = inherited.shorthand;
    // A read hook gets the address of the whole value, so it can be taken over only from a base
    // that starts at that same address.
    if (offset == 0 && inherited.read) read = inherited.read;
}

void ClassInfo::Embed(Type from, std::ptrdiff_t offset) {
    for (FieldInfo field : from.Members().fields) {
        // The bare entry made here is replaced below by the full copy, which keeps the hook, pair
        // names and attributes.
        AddField(field.name, field.type, 0);  // which refuses a name described twice
        field.offset += offset;
        fields.back() = field;
    }
}

void ClassInfo::AddField(std::string_view fieldName, Type type, std::ptrdiff_t offset) {
    // Inherited fields are in the list too, so a clash with one already taken over is caught.
    for (const FieldInfo& field : fields) {
        if (field.name == fieldName) {
            throw std::logic_error(fmt::format("{} describes \"{}\" twice", name, fieldName));
        }
    }
    fields.push_back({fieldName, type, offset});
}

void ClassInfo::RemoveField(std::string_view fieldName) {
    if (std::erase_if(fields, [&](const FieldInfo& field) { return field.name == fieldName; }) == 0)
        throw std::logic_error(fmt::format("{} has no field \"{}\" to leave out", name, fieldName));
}

// Works on the field added last, so it must come straight after the field it is meant for.
void ClassInfo::MakePair(std::string_view json, std::string_view objects) {
    FieldInfo& field = fields.back();
    // Drops one leading underscore: "_items" gives "_serializedJson_items" and
    // "_serializedObject_items".
    const std::string_view bare = field.name.substr(field.name.starts_with('_'));
    field.pairJson = json.empty() ? fmt::format("_serializedJson_{}", bare) : std::string(json);
    field.pairObjects =
        objects.empty() ? fmt::format("_serializedObject_{}", bare) : std::string(objects);
}

void ClassInfo::AddInjected(Type type, std::ptrdiff_t offset) {
    // Injected fields carry no name, only a type and a place.
    injectedFields.push_back({"", type, offset});
}

}  // namespace QZ::Vorlund::Engine
