/*
 * Finds services by contract, makes them on demand, and fills the injected fields and methods of
 * objects. A contract is looked for in this container's bindings and then in the parent's, while
 * initializing and disposing go through its own bindings alone.
 */
#include "engine/inject/DiContainer.h"

namespace QZ::Vorlund::Engine {

DiContainer::DiContainer(Ref<DiContainer> parent) : _parent(std::move(parent)) {
    BindInstance<DiContainer>(this);
}

Ref<Tracked> DiContainer::Resolve(Type contract) {
    if (Ref<Tracked> service = TryResolve(contract)) return service;
    throw KeyNotFoundError("No service is bound for " + contract.Name());
}

Ref<Tracked> DiContainer::TryResolve(Type contract) {
    // Runs from the last binding to the first, so a later binding of the same contract wins. The
    // index is tested before it is lowered: three bindings give 2, 1, 0, and none gives no pass.
    for (std::size_t index = _bindings.size(); index-- > 0;) {
        if (std::ranges::count(_bindings[index].contracts, contract.Pointee()))
            return Provide(index);
    }
    return _parent ? _parent->TryResolve(contract) : nullptr;
}

void DiContainer::Inject(Tracked& object) {
    const Type type = Type::OfInstance(typeid(object));
    if (!type) return;
    void* whole = dynamic_cast<void*>(&object);
    // Fields come before methods, so an injected method can already use them.
    for (const FieldInfo& field : type.Members().injectedFields) {
        Any(Resolve(field.type)).CopyTo(field.type, field.In(whole));
    }
    for (const MethodInfo& method : type.Members().injectedMethods) {
        std::vector<Any> services;
        for (const Type parameter : method.parameters) services.emplace_back(Resolve(parameter));
        method.Invoke(whole, services);
    }
}

void DiContainer::InitializeServices() {
    // Collected at start-up, so that disposing has no service to make.
    _disposables = ResolveAllOwn(TypeOf<IDisposable>());
    for (const Ref<Tracked>& service : ResolveAllOwn(TypeOf<IInitializable>())) {
        if (service) Guarded(service.Get(), [&] { service.As<IInitializable>()->Initialize(); });
    }
}

void DiContainer::DisposeServices() {
    std::ranges::reverse(_disposables);
    // The list is emptied before the calls, so a second DisposeServices finds nothing to do.
    for (const Ref<Tracked>& service : std::exchange(_disposables, {})) {
        if (service) Guarded(service.Get(), [&] { service.As<IDisposable>()->Dispose(); });
    }
}

Ref<Tracked> DiContainer::Provide(std::size_t index) {
    // A copy, which stays valid even if bindings are added while the service is made.
    const Binding binding = _bindings[index];
    if (binding.instance || !binding.service) return binding.instance;
    if (_depth > 64) throw std::logic_error(binding.service.Name() + " needs itself, in a circle");

    Tracked* service =
        _made.emplace_back(binding.service.Members().createShared()).Block()->tracked;
    // Recorded before injection, so that two single services can need each other: the second gets
    // the first, though its injection is unfinished. Services that are not single would go on
    // making each other until the depth test throws.
    if (binding.single) _bindings[index].instance = service;
    const ScopedValue deeper(_depth, _depth + 1);
    Inject(*service);
    return service;
}

std::vector<Ref<Tracked>> DiContainer::ResolveAllOwn(Type contract) {
    std::vector<Ref<Tracked>> services;
    for (std::size_t index = 0; index < _bindings.size(); ++index) {
        if (!std::ranges::count(_bindings[index].contracts, contract)) continue;
        Guarded(this, [&] { services.push_back(Provide(index)); });
    }
    return services;
}

}  // namespace QZ::Vorlund::Engine
