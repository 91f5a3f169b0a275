#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// An asset that is told, once, that its services have been injected.
class InjectableScriptableObject : public DataAsset {
public:
    virtual bool IsInjected() const { return _isInjected; }
    virtual void CheckoutInjection() {
        if (_isInjected) return;
        OnInjected();
        _isInjected = true;
    }

protected:
    virtual void OnInjected() {}

private:
    bool _isInjected = false;
};

/// Every asset can store maps and interfaces, so this adds nothing.
class InjectableSerializedScriptableObject : public InjectableScriptableObject {};

class IInjectableSOInitializer {
public:
    virtual ~IInjectableSOInitializer() = default;

    virtual void Inject(const Ref<InjectableScriptableObject>& injectable) = 0;
};

/// Hands out clones of assets, and takes them back.
class IInstanceSOProvider {
public:
    virtual ~IInstanceSOProvider() = default;

    virtual bool IsRemoved() const = 0;
    virtual Ref<DataAsset> Get(const Ref<DataAsset>& clonedOrOriginal) = 0;
    virtual void Return(const Ref<DataAsset>& cloned) = 0;
    virtual void Remove() = 0;
};

template <class... T>
class ProvidedInjectableScriptableObject;

/// An asset that an `IInstanceSOProvider` clones. Each checkout calls its hook.
template <>
class ProvidedInjectableScriptableObject<> : public DataAsset {
public:
    static void Describe(TypeBuilder<ProvidedInjectableScriptableObject> type) {
        type.Base<DataAsset>().Field("_isInstance",
                                     &ProvidedInjectableScriptableObject::_isInstance);
    }

    bool IsInstance() const { return _isInstance; }
    const Ref<DataAsset>& Original() const { return _original; }

    void CheckoutClone(const Ref<IInstanceSOProvider>& provider, const Ref<DataAsset>& original) {
        _assignedProvider = provider;
        _original = original;
        _isInstance = true;
        OnCloned();
    }
    void CheckoutGet() { OnGet(); }
    void CheckoutReturn() { OnReturn(); }

protected:
    virtual void OnCloned() {}
    virtual void OnGet() {}
    virtual void OnReturn() {}

    Ref<IInstanceSOProvider> _assignedProvider;

private:
    bool _isInstance = false;
    Ref<DataAsset> _original;
};

/// `T` is the deriving class.
template <class T>
class ProvidedInjectableScriptableObject<T> : public ProvidedInjectableScriptableObject<> {
public:
    void Return() { _assignedProvider->Return(static_cast<T*>(this)); }
};

/// Offers the frame callbacks and routines to something that is no component.
class IUpdateProvider {
public:
    virtual ~IUpdateProvider() = default;

    virtual Event<>& onUpdate() = 0;
    virtual Event<>& onFixedUpdate() = 0;
    virtual Event<>& onLateUpdate() = 0;
    virtual Ref<RunningRoutine> StartCoroutine(Routine routine) = 0;
    virtual void StopCoroutine(const Ref<RunningRoutine>& routine) = 0;
    virtual void StopAllCoroutines() = 0;
};

}  // namespace QZ::Vorlund::Core
