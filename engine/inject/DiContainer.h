#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// A service that is bound under this contract is initialized once its context is resolved.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// A service that is bound under this contract is disposed, newest first, when its context goes.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// Knows which service stands behind each contract, and hands services to the members that a class
/// marks with `Inject`. It owns the services that it makes, and binds itself.
class DiContainer : public Tracked {
public:
    /// What this container has no binding for is asked of `parent`.
    explicit DiContainer(Ref<DiContainer> parent = {});

    /// One `T` for all the contracts, made when it is first needed.
    template <class T, class... Contracts>
    void BindSingle() {
        Bind({{TypeOf<Contracts>()...}, CreatableType<T>(), true});
    }
    /// A new `T` for each request.
    template <class T, class... Contracts>
    void BindTransient() {
        Bind({{TypeOf<Contracts>()...}, CreatableType<T>(), false});
    }
    template <class... Contracts>
    void BindInstance(const Ref<Tracked>& instance) {
        Bind({{TypeOf<Contracts>()...}, {}, true, &*instance});
    }

    /// Throws a `KeyNotFoundError` when nothing is bound.
    template <class T>
    Ref<T> Resolve() {
        return Resolve(TypeOf<T>()).template As<T>();
    }
    Ref<Tracked> Resolve(Type contract);
    /// The service of the newest binding; nothing when there is none.
    Ref<Tracked> TryResolve(Type contract);
    /// Fills the object's injected fields, then calls its injection methods.
    void Inject(Tracked& object);

    void InitializeServices();
    void DisposeServices();

private:
    struct Binding {
        std::vector<Type> contracts;
        Type service;
        bool single;
        Ref<Tracked> instance;
    };

    void Bind(Binding binding) { _bindings.push_back(std::move(binding)); }
    Ref<Tracked> Provide(std::size_t index);
    std::vector<Ref<Tracked>> ResolveAllOwn(Type contract);

    Ref<DiContainer> _parent;
    std::vector<Binding> _bindings;
    std::vector<SharedBase> _made;
    std::vector<Ref<Tracked>> _disposables;
    int _depth = 0;
};

}  // namespace QZ::Vorlund::Engine
