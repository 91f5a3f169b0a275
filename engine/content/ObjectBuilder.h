#pragma once

#include <deque>

#include "engine/content/ContentLibrary.h"
#include "engine/content/ObjectScope.h"
#include "engine/content/ValueReader.h"

namespace QZ::Vorlund::Engine {

/// Builds one template or scene in two passes: first every object and component, so that any of
/// them can be referred to, and then their fields.
class ObjectBuilder {
public:
    explicit ObjectBuilder(ContentLibrary& library) : _library(library) {}

    void BuildTemplate(ContentEntry& entry);
    void BuildScene(const ContentEntry& entry, Scene& scene);

private:
    /// A place in the text of an entry.
    struct Site {
        Site Below(const std::string& step) const;

        const ContentEntry* entry;
        std::string place;
        NameTable* table;
        ObjectScope scope;
    };
    struct Fill {
        Component* component;
        const Json* json;
        Site site;
    };

    Site Begin(const ContentEntry& entry);
    ValueReader ReaderAt(const Site& site) const;
    void AddObject(const Json& json, Transform* parent, Scene& scene, const Site& around);
    void Build(const Json& json, GameObject& object, Site site);
    void Extend(const std::string& reference, GameObject& object, Site& site);
    void Apply(const Json& json, GameObject& object, const Site& site);
    void ApplyMember(const std::string& name, const Json& value, GameObject& object,
                     const Site& site, ValueReader& reader);
    void Override(const std::string& name, const Json& json, GameObject& object, const Site& site);
    void AddComponent(const Json& json, GameObject& object, const Site& site);
    void Defer(const Json& json, Component& component, Site site);
    static void GiveId(const Json& id, Object& object, const Site& site);
    void FillFields();

    ContentLibrary& _library;
    std::deque<NameTable> _tables;
    std::vector<const ContentEntry*> _expanding;
    std::vector<Fill> _fills;
};

}  // namespace QZ::Vorlund::Engine
