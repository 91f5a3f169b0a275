/*
 * Resolves "#" references to objects and components. Resolve splits off a class name after the
 * colon, and ResolvePath takes the path before it one step at a time, each step moving into the
 * table of the template that the object found extends. NameTable answers a single step, and falls
 * back on the table it inherits. "#Door/Handle:Light" finds Door, then Handle in Door's template,
 * then the Light on it.
 */
#include "engine/content/ObjectScope.h"

#include "engine/content/Suggestion.h"
#include "engine/scene/World.h"

namespace QZ::Vorlund::Engine {

Object* NameTable::Find(const std::string& name) const {
    if (Object* const* byId = ids.Find(name)) return *byId;
    if (Object* const* byName = names.Find(name)) {
        // A null entry marks a shared name. It throws instead of trying the inherited table, so an
        // ambiguous name is never settled by chance.
        if (*byName) return *byName;
        throw KeyNotFoundError("several objects are named \"" + name + "\": give one an id");
    }
    return inherited ? inherited->Find(name) : nullptr;
}

const NameTable* NameTable::InnerOf(const Object* object) const {
    if (const NameTable* const* found = inner.Find(object)) return *found;
    return inherited ? inherited->InnerOf(object) : nullptr;
}

void NameTable::ListInto(std::vector<std::string>& known) const {
    for (const auto& [id, object] : ids) known.push_back("#" + id);
    for (const auto& [name, object] : names) known.push_back("#" + name);
    if (inherited) inherited->ListInto(known);
}

Object& ObjectScope::Resolve(std::string_view reference) const {
    if (!reference.starts_with('#')) {
        throw KeyNotFoundError(
            fmt::format("\"{}\" is no reference: these begin with \"@\" or \"#\"", reference));
    }
    const std::size_t colon = reference.find(':');
    // Drops the "#". Without a colon the position is npos, and the whole rest is the path.
    Object& object = ResolvePath(reference.substr(0, colon).substr(1));
    if (colon == reference.npos) return object;

    const std::string className(reference.substr(colon + 1));
    const Type wanted = World::Current().Types().Find(className);
    std::vector<std::string> known;
    for (const Ref<Component>& part : PartsOf(object)) {
        // The first part that fits is taken, and a base class fits too. An unknown class fits none
        // and leads to the error below.
        if (wanted && part->GetType().IsA(wanted)) return *part;
        known.push_back(part->GetType().Name());
    }
    throw KeyNotFoundError(UnknownNameMessage("component", className, known));
}

Object& ObjectScope::ResolvePath(std::string_view path) const {
    // Only a whole path of "self" is special; in "self/Handle" it is looked up like any other
    // name.
    if (path == "self" && self) return *self;
    const std::size_t slash = path.find('/');
    const std::string name(path.substr(0, slash));
    // The first table that knows the name decides. If a later step fails, the outer tables are not
    // tried.
    for (const NameTable* table : tables) {
        Object* found = table->Find(name);
        if (!found) continue;
        if (slash == path.npos) return *found;
        const NameTable* inner = table->InnerOf(found);
        if (!inner) throw KeyNotFoundError("\"#" + name + "\" extends no template to look into");
        return ObjectScope{ObjectOf(*found), {inner}}.ResolvePath(path.substr(slash + 1));
    }
    std::vector<std::string> known;
    for (const NameTable* table : tables) table->ListInto(known);
    throw KeyNotFoundError(UnknownNameMessage("object or component", "#" + name, known));
}

GameObject* ObjectOf(Object& object) {
    if (auto* component = dynamic_cast<Component*>(&object))
        return component->GetGameObject().Get();
    return dynamic_cast<GameObject*>(&object);
}

std::vector<Ref<Component>> PartsOf(Object& object) {
    const GameObject* owner = ObjectOf(object);
    return owner ? owner->GetComponents<Component>() : std::vector<Ref<Component>>();
}

}  // namespace QZ::Vorlund::Engine
