#pragma once

#include "vorlund-core/variables/IdentityKeys.h"
#include "vorlund-core/variables/VariableClasses.h"

namespace QZ::Vorlund::Core {

class Actor;

/// Lists a scene's items under type keys, in the order in which they were registered.
template <class Item>
class IModelRegistry {
public:
    using Key = Ref<GameObjectKey>;

    virtual ~IModelRegistry() = default;

    /// An item that is registered twice is listed twice.
    virtual void Register(const Key& type, const Ref<Item>& item) = 0;
    /// Takes out one entry, and raises its event even when there was none.
    virtual void Unregister(const Key& type, const Ref<Item>& item) = 0;
    /// True while the type has an entry.
    virtual bool Contains(const Key& type) const = 0;

    Event<Key, Ref<Item>> onRegister;
    Event<Key, Ref<Item>> onUnregister;

protected:
    /// The registry's own list. Throws a `KeyNotFoundError` for a type that has no entry.
    virtual SharedList<Ref<Item>> ListOf(const Key& type) const = 0;
};

class IModelGameObjectRegistry : public IModelRegistry<GameObject> {
public:
    SharedList<Ref<GameObject>> GetGameObjects(const Key& type) const { return ListOf(type); }
};

class IModelActorRegistry : public IModelRegistry<Actor> {
public:
    SharedList<Ref<Actor>> GetActors(const Key& type) const { return ListOf(type); }
};

template <class Interface, class Item>
class ModelRegistry : public Tracked, public Interface {
public:
    using Key = Ref<GameObjectKey>;

    void Register(const Key& type, const Ref<Item>& item) override {
        SharedList<Ref<Item>>& items = _dictionary[type];
        if (!items) items = MakeShared<std::vector<Ref<Item>>>();
        items->push_back(item);
        this->onRegister.Raise(type, item);
    }
    void Unregister(const Key& type, const Ref<Item>& item) override {
        const Ref<Item> leaving = item;  // `item` may be an element of the list.
        if (Contains(type)) {
            std::vector<Ref<Item>>& items = *ListOf(type);
            if (const auto found = std::ranges::find(items, item); found != items.end())
                items.erase(found);
            if (items.empty()) _dictionary.Remove(type);
        }
        this->onUnregister.Raise(type, leaving);
    }
    bool Contains(const Key& type) const override { return _dictionary.Contains(type); }

private:
    SharedList<Ref<Item>> ListOf(const Key& type) const override { return _dictionary.At(type); }

    OrderedMap<Key, SharedList<Ref<Item>>> _dictionary;
};

class ModelGameObjectRegistry : public ModelRegistry<IModelGameObjectRegistry, GameObject> {};
class ModelActorRegistry : public ModelRegistry<IModelActorRegistry, Actor> {};

}  // namespace QZ::Vorlund::Core
