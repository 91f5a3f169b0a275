#pragma once

#include <list>
#include <unordered_map>

#include "engine/inject/Context.h"
#include "vorlund-core/pooling/assets/PoolableScriptableObject.h"

namespace QZ::Vorlund::Core {

/// The copies of one original.
template <class T>
struct PoolRegistry {
    std::list<T> ActiveObjects;
    std::list<T> InActiveObjects;
};

/// A scene's data-asset pool, which binds itself. Its copies go with it.
class GeneralScriptableObjectPool : public MonoInstaller, public IScriptableObjectPool {
public:
    void InstallBindings() override { Container()->BindInstance<IScriptableObjectPool>(this); }

    bool ContainsRegistry(const Poolable& original) const override {
        return _dictionary.Contains(original);
    }
    bool ContainsPoolFor(const Poolable& originalOrClone) const;
    void Register(const Poolable& original, int initialCount) override;
    Poolable Unregister(const Poolable& originalOrClone) override;
    Poolable Retrieve(const Poolable& original) override;
    void Return(const Poolable& clone) override;

private:
    using Registry = PoolRegistry<Poolable>;
    using Place = std::list<Poolable>::iterator;

    void WhenDestroyed() override;
    void AddCopy(const Poolable& original);
    /// Takes the copy out of the list that it is in, if any.
    void Unlist(const Poolable& copy);

    OrderedMap<Poolable, Shared<Registry>> _dictionary;
    /// Where each listed copy is, so that a return searches no list.
    std::unordered_map<const void*, Place> _places;
    bool _isGoing = false;
    bool _toldOfNoContainer = false;
};

}  // namespace QZ::Vorlund::Core
