/*
 * Turns the JSON of a template or scene into objects and components. The first pass creates them:
 * Build expands what an object extends, applies its own members over that, and records names and
 * ids in a NameTable. Component fields only join the _fills queue, and FillFields reads them in a
 * second pass, when every reference can be resolved. A Site travels along by value and carries the
 * entry, the place for messages, the table and the scope of "#" references. A builder serves one
 * template or scene, since _fills and _expanding are not cleared.
 */
#include "engine/content/ObjectBuilder.h"

#include "engine/scene/LayerNames.h"
#include "engine/scene/Lifecycle.h"

namespace QZ::Vorlund::Engine {

ObjectBuilder::Site ObjectBuilder::Site::Below(const std::string& step) const {
    Site below = *this;
    below.place += "/" + step;
    return below;
}

void ObjectBuilder::BuildTemplate(ContentEntry& entry) {
    GameObject& root = Lifecycle::NewObject({}, nullptr, Lifecycle::Current().TemplateScene());
    // Set before the build, so that a reference to this template from its own content finds the
    // root instead of starting another build.
    entry.loaded = &root;
    _expanding.push_back(&entry);
    Build(entry.json, root, Begin(entry));
    FillFields();
}

void ObjectBuilder::BuildScene(const ContentEntry& entry, Scene& scene) {
    const Site site = Begin(entry);
    ValueReader reader = ReaderAt(site);
    reader.Attempt([&] {
        for (const auto& [name, value] : entry.json.Members()) {
            if (name == "objects") {
                for (const Json& item : value.Items()) AddObject(item, nullptr, scene, site);
            } else if (name != "name") {
                reader.Unknown("scene member", name, {"name", "objects"});
            }
        }
    });
    FillFields();
}

ObjectBuilder::Site ObjectBuilder::Begin(const ContentEntry& entry) {
    // Each use of a template gets a table of its own, so two uses can give the same ids. The deque
    // keeps the tables in place, since sites and other tables point to them.
    NameTable* table = &_tables.emplace_back();
    return {&entry, entry.name, table, {nullptr, {table}}};
}

ValueReader ObjectBuilder::ReaderAt(const Site& site) const {
    return {_library, site.entry->file, site.place, &site.scope};
}

void ObjectBuilder::AddObject(const Json& json, Transform* parent, Scene& scene,
                              const Site& around) {
    const Json* label = json.Find("name") ? json.Find("name") : json.Find("extends");
    Build(json, Lifecycle::NewObject("Object", parent, scene),
          around.Below(label && label->IsText() ? label->AsText() : "Object"));
}

// The site is a copy because Extend adds a table to its scope, which must reach the objects below
// this one but not its siblings. What is extended is built first, so that the object's own members
// are applied over it.
void ObjectBuilder::Build(const Json& json, GameObject& object, Site site) {
    site.scope.self = &object;
    ReaderAt(site).Attempt([&] {
        if (const Json* extends = json.Find("extends")) Extend(extends->AsText(), object, site);
        // True only for the root of an entry, whose JSON is not copied. Names that the root's
        // template gave out then count as the entry's own.
        if (&json == &site.entry->json) site.table->inherited = site.table->InnerOf(&object);
        Apply(json, object, site);
        // Recorded after Apply, which may rename the object. A second object of the same name
        // turns the entry to null, and it stays null for a third.
        const bool taken = site.table->names.Contains(object.Name());
        site.table->names[object.Name()] = taken ? nullptr : &object;
    });
}

void ObjectBuilder::Extend(const std::string& reference, GameObject& object, Site& site) {
    const ContentEntry& base = _library._index.Get(reference);
    if (base.IsScene() || base.json.Find("type")) {
        throw InvalidCastError(reference + " is not a template");
    }
    // Holds the templates now being expanded, one within another. Siblings may extend the same
    // one, as it is popped after each use.
    if (std::ranges::count(_expanding, &base)) {
        throw std::invalid_argument(reference + " extends or contains itself, in a circle");
    }
    const Site inner = Begin(base);
    _expanding.push_back(&base);
    // Builds into the same object, so an object without a name of its own takes the template's.
    Build(base.json, object, inner);
    _expanding.pop_back();
    site.table->inner[&object] = inner.table;
    // The entry's own table stays first and the innermost template comes next: {scene, Hall}
    // becomes {scene, Door, Hall} when something within a Hall extends Door.
    site.scope.tables.insert(site.scope.tables.begin() + 1, inner.table);
}

void ObjectBuilder::Apply(const Json& json, GameObject& object, const Site& site) {
    ValueReader reader = ReaderAt(site);
    for (const auto& [name, value] : json.Members()) {
        // Each member has its own Attempt, so that a mistake in one does not keep the rest from
        // being applied.
        reader.Attempt([&] { ApplyMember(name, value, object, site, reader); });
    }
}

void ObjectBuilder::ApplyMember(const std::string& name, const Json& value, GameObject& object,
                                const Site& site, ValueReader& reader) {
    // The argument gives both the type to read and the value to fall back on.
    const auto read = [&]<class T>(T result) {
        const auto place = reader.At(name);
        reader.Read(value, result);
        return result;
    };
    Transform& transform = *object.GetTransform();
    if (name == "name") {
        object.SetName(read(object.Name()));
    } else if (name == "id") {
        GiveId(value, object, site);
    } else if (name == "active") {
        object.SetActive(read(true));
    } else if (name == "tag") {
        object.SetTag(read(std::string()));
    } else if (name == "layer") {
        int layer = 0;
        LayerNames::Read(value, layer, reader);
        object.SetLayer(layer);
    } else if (name == "position") {
        transform.SetLocalPosition(read(Vector3()));
    } else if (name == "rotation") {
        transform.SetLocalRotation(read(Quaternion()));
    } else if (name == "scale") {
        // A single number scales every axis alike: 2 gives (2, 2, 2).
        transform.SetLocalScale(value.IsNumber() ? Vector3(read(1.0f)) : read(Vector3(1)));
    } else if (name == "components") {
        for (const Json& item : value.Items()) AddComponent(item, object, site);
    } else if (name == "children") {
        for (const Json& item : value.Items())
            AddObject(item, &transform, *object.GetScene(), site);
    } else if (name == "overrides") {
        // "extends" is let through below without a mistake, as Build has handled it already.
        for (const auto& [target, json] : value.Members()) Override(target, json, object, site);
    } else if (name != "extends") {
        reader.Unknown("object member", name,
                       {"name", "id", "active", "tag", "layer", "position", "rotation", "scale",
                        "components", "children", "extends", "overrides"});
    }
}

void ObjectBuilder::Override(const std::string& name, const Json& json, GameObject& object,
                             const Site& site) {
    Site below = site.Below(name);
    ReaderAt(below).Attempt([&] {
        const NameTable* inner = site.table->InnerOf(&object);
        if (!inner) throw std::invalid_argument("only what an object extends can be overridden");
        if (json.Find("extends") || json.Find("type")) {
            throw std::invalid_argument("an override cannot change \"extends\" or \"type\"");
        }
        // The name is looked up only in what the object extends, so it cannot reach an object that
        // the surrounding text adds.
        Object& target = ObjectScope{&object, {inner}}.Resolve(name);
        // "#self" within the override means the target's object, while the table stays that of the
        // surrounding text, where any new id goes.
        below.scope.self = ObjectOf(target);
        if (&target == below.scope.self) return Apply(json, *below.scope.self, below);
        // Tables hold only scene objects and components, so a target that is not the object itself
        // is a component.
        Defer(json, static_cast<Component&>(target), below);
    });
}

void ObjectBuilder::AddComponent(const Json& json, GameObject& object, const Site& site) {
    ValueReader reader = ReaderAt(site);
    reader.Attempt([&] {
        const Json* typeName = json.Find("type");
        if (!typeName) return reader.Mistake("a component has no \"type\"");
        const Type type = reader.FindClass(typeName->AsText(), TypeOf<Component>());
        if (type == TypeOf<Transform>()) return reader.Mistake("every object has its transform");
        if (type) Defer(json, Lifecycle::Attach(object, type), site.Below(type.Name()));
    });
}

// The id is given at once, so that fields read in the second pass can use it. The JSON and the
// component must outlive the queue's use in FillFields; an id given twice throws before anything
// is queued.
void ObjectBuilder::Defer(const Json& json, Component& component, Site site) {
    if (const Json* id = json.Find("id")) GiveId(*id, component, site);
    _fills.push_back({&component, &json, std::move(site)});
}

void ObjectBuilder::GiveId(const Json& id, Object& object, const Site& site) {
    if (site.table->ids.Contains(id.AsText())) {
        throw std::invalid_argument("the id \"" + id.AsText() + "\" is given twice");
    }
    site.table->ids.Add(id.AsText(), &object);
}

void ObjectBuilder::FillFields() {
    OrderedMap<Component*, const Site*> filled;
    // A template's fills were queued before those of the object that extends it, so overrides are
    // read last and win. _fills must not grow meanwhile, since `filled` points into it.
    for (const auto& [component, json, site] : _fills) {
        ReaderAt(site).ReadFields(*json, component->GetType(), component, {"type", "id"});
        filled[component] = &site;
    }
    // Each component is finished once, however many fills it had, and only after the fields of all
    // of them are read. Its mistakes are placed at its last fill.
    for (const auto& [component, site] : filled) {
        ValueReader reader = ReaderAt(*site);
        ContentLibrary::Finish(*component, reader);
    }
}

}  // namespace QZ::Vorlund::Engine
