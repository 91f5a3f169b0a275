#pragma once

#include "engine/scene/GameObject.h"

namespace QZ::Vorlund::Engine {

/// A set of root objects that are loaded and unloaded together.
class Scene : public Tracked {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    std::string LogLabel() const override { return "scene " + _name; }
    /// False while it is being built, and for the scene that holds the templates.
    bool IsLoaded() const { return _loaded; }
    std::vector<Ref<GameObject>> RootObjects() const;

private:
    friend class Lifecycle;

    std::string _name;
    Siblings _roots;
    bool _loaded = false;
};

}  // namespace QZ::Vorlund::Engine
