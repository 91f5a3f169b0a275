#pragma once

#include "engine/scene/GameObject.h"

namespace QZ::Vorlund::Engine {

/// The ids and object names that one use of a template, or one scene, has given out.
struct NameTable {
    /// An id before a name, and this table before the one that it inherits. Null when unknown.
    Object* Find(const std::string& name) const;
    const NameTable* InnerOf(const Object* object) const;
    void ListInto(std::vector<std::string>& known) const;

    OrderedMap<std::string, Object*> ids;
    /// Null for a name that several objects have.
    OrderedMap<std::string, Object*> names;
    /// For each object that extends a template, the table of that template.
    OrderedMap<const Object*, const NameTable*> inner;
    const NameTable* inherited = nullptr;
};

/// What "#" references mean at one place in a template or a scene.
class ObjectScope {
public:
    /// Throws a `KeyNotFoundError` that suggests the nearest name.
    Object& Resolve(std::string_view reference) const;

    GameObject* self = nullptr;
    /// The table of the entry that holds the text; then those of the templates that the objects
    /// around the text extend, innermost first.
    std::vector<const NameTable*> tables;

private:
    Object& ResolvePath(std::string_view path) const;
};

/// The scene object itself, or the one that a component is on; null for an asset.
GameObject* ObjectOf(Object& object);
/// The transform, and then every other component.
std::vector<Ref<Component>> PartsOf(Object& object);

}  // namespace QZ::Vorlund::Engine
