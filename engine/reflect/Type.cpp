/*
 * Answers questions about a type from its `ClassInfo`, which `Type::Members` builds on first need
 * and keeps for good. Lookups of names, fields, methods and attributes all go through it. A
 * separate table of enrolled classes leads from the `type_info` of a live object back to its
 * `Type`.
 */
#include "engine/reflect/Type.h"

#include <algorithm>
#include <deque>
#include <typeindex>
#include <unordered_map>

#include "engine/reflect/ClassInfo.h"

namespace QZ::Vorlund::Engine {

namespace {

// Made on first use, so classes can be enrolled while other files' statics are still being
// initialised.
std::unordered_map<std::type_index, Type>& EnrolledClasses() {
    static std::unordered_map<std::type_index, Type> classes;
    return classes;
}

std::string NameOf(Type type) {
    switch (type.Kind()) {
        case TypeKind::Ref:
        case TypeKind::Shared:
            // References vanish from names at any depth, so a list of `Ref<GameObject>` is called
            // "List<GameObject>".
            return type.Element().Name();
        case TypeKind::List:
            return (type.Info().container->isSet ? "Set<" : "List<") + type.Element().Name() + ">";
        case TypeKind::Map:
            return "Map<" + type.Key().Name() + ", " + type.Element().Name() + ">";
        default:
            return ShortTypeName(*type.Info().id);
    }
}

/// Finds the last member of a name, so that a class's own hides an inherited one.
template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &Member::name);
    return found == members.rend() ? nullptr : &*found;
}

}  // namespace

const ClassInfo& Type::Members() const {
    if (Info().members) return *_info->members;
    static std::deque<ClassInfo> all;
    // The pointer is set before the description runs, so a type that leads back to itself finds
    // this unfinished record instead of recursing without end. Nested types may add to `all`
    // meanwhile, which leaves `members` valid because a deque does not move its elements.
    ClassInfo& members = *(_info->members = &all.emplace_back());
    members.name = NameOf(*this);
    if (_info->describe) _info->describe(members);
    return members;
}

const std::string& Type::Name() const {
    return Members().name;
}

const std::vector<FieldInfo>& Type::Fields() const {
    return Members().fields;
}

const FieldInfo* Type::FindField(std::string_view name) const {
    return FindNamed(Members().fields, name);
}

const MethodInfo* Type::FindMethod(std::string_view name) const {
    return FindNamed(Members().methods, name);
}

bool Type::IsA(Type base) const {
    // Each declared type is asked in turn, so what an interface itself declares counts too.
    return *this == base ||
           std::ranges::any_of(Members().interfaces, [&](Type each) { return each.IsA(base); });
}

const void* Type::FindAttribute(const std::type_info& id) const {
    if (const void* found = Members().attributes.Find(id)) return found;
    return Members().base ? Members().base.FindAttribute(id) : nullptr;
}

Type Type::OfInstance(const std::type_info& id) {
    const auto found = EnrolledClasses().find(id);
    return found == EnrolledClasses().end() ? Type() : found->second;
}

ClassInfo& EnrolClass(Type type) {
    // Enrolling a class again keeps the first entry. The members are returned writable so that
    // `MakeCreatable` can add the means to make an object.
    EnrolledClasses().emplace(*type.Info().id, type);
    return const_cast<ClassInfo&>(type.Members());
}

}  // namespace QZ::Vorlund::Engine
