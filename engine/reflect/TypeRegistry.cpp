/*
 * Keeps types by name and answers lookups for content. `Add` stores a type and then its
 * companions, `Find` gives the class behind a name, and `FindValue` gives the type a variable of
 * that name has. Only `FindValue` turns to the families, and only after the plain names have
 * failed.
 */
#include "engine/reflect/TypeRegistry.h"

namespace QZ::Vorlund::Engine {

TypeRegistry& TypeRegistry::Add(Type type, const std::string& name) {
    const std::string& key = name.empty() ? type.Name() : name;
    Type& entry = _types[key];
    // An exact repeat ends here, before its companions are walked again.
    if (entry == type) return *this;
    if (entry && entry.Pointee() != type.Pointee()) {
        throw std::logic_error("Two types are registered as \"" + key + "\"");
    }
    // A reference shares its name with its target, and says more about how that is held.
    if (!entry || type.IsReference()) entry = type;
    for (const auto companion : type.Members().companions) Add(companion());
    return *this;
}

TypeRegistry& TypeRegistry::AddFamily(const std::string& name, std::shared_ptr<TypeFamily> family) {
    _families[name] = std::move(family);
    return *this;
}

Type TypeRegistry::Find(const std::string& name) const {
    const Type* found = _types.Find(name);
    return found ? found->Pointee() : Type();
}

Type TypeRegistry::FindValue(const std::string& name) const {
    if (const Type* found = _types.Find(name)) {
        return found->Members().heldAs ? found->Members().heldAs : *found;
    }
    const std::size_t open = name.find('<');
    if (open == std::string::npos || !name.ends_with('>')) return {};
    const std::shared_ptr<TypeFamily>* family = _families.Find(name.substr(0, open));
    // The argument goes through the same lookup, so families nest: `List<List<Door>>` has its
    // first `<` at 4 and passes on the 10 characters `List<Door>`. Without a family the argument
    // stays empty, which keeps the next line from dereferencing null.
    const Type argument =
        family ? FindValue(name.substr(open + 1, name.size() - open - 2)) : Type();
    return argument ? (*family)->Make(argument) : Type();
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : _types) names.push_back(name);
    return names;
}

std::vector<Type> TypeRegistry::Types() const {
    std::vector<Type> types;
    for (const auto& [name, type] : _types) types.push_back(type);
    return types;
}

}  // namespace QZ::Vorlund::Engine
