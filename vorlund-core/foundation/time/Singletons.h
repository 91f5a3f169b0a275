#pragma once

#include "engine/scene/SceneManager.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// What the world remembers of the singleton class `T`.
template <class T>
struct SingletonSlot {
    Ref<T> instance;
};

template <class... T>
class PersistentSingleton;

/// What every persistent singleton shares, whatever its class: whether one has been set up, and
/// whether one had to be made on demand. Neither is ever cleared.
template <>
class PersistentSingleton<> : public Component {
public:
    static bool IsInitialized() { return Flags().isInitialized; }
    static bool CreatedByRequirement() { return Flags().createdByRequirement; }

protected:
    struct SharedFlags {
        bool isInitialized = false;
        bool createdByRequirement = false;
    };
    static SharedFlags& Flags() { return Service<SharedFlags>(); }
};

/// A component of which the run has one: made on demand, and kept across scenes.
template <class T>
class PersistentSingleton<T> : public PersistentSingleton<> {
public:
    /// Nothing while the world is quitting and no instance is left.
    static Ref<T> Instance() {
        Ref<T>& instance = Slot().instance;
        if (instance || World::Current().IsQuitting()) return instance;
        instance = FindComponent<T>();
        if (instance) return instance;
        Flags().createdByRequirement = true;
        return instance = CreateGameObject("")->AddComponent<T>();
    }
    static void Create() { Instance(); }

    virtual std::string ObjectName() const { return "Persistant"; }

protected:
    virtual void OnInitialize() {}
    virtual void OnAfterRequirementInitialize() {}
    virtual void OnAfterNormalInitialize() {}

    void WhenCreated() override {
        Ref<T>& instance = Slot().instance;
        GetGameObject()->SetName("[" + TypeOf<T>().Name() + "]");
        if (instance && instance != this) return DestroyImmediate(GetGameObject());
        Service<SceneManager>().KeepAcrossScenes(GetGameObject());
        instance = static_cast<T*>(this);
        OnInitialize();
        Flags().isInitialized = true;
        Flags().createdByRequirement ? OnAfterRequirementInitialize() : OnAfterNormalInitialize();
    }

private:
    static SingletonSlot<T>& Slot() { return Service<SingletonSlot<T>>(); }
};

class SingletonBase : public Component {
public:
    virtual void Initialize() = 0;
};

/// A component of which the loaded scenes hold one. A second one removes itself.
template <class T>
class NonPersistentSingleton : public SingletonBase {
public:
    static void Describe(TypeBuilder<NonPersistentSingleton> type) {
        type.template Base<SingletonBase>()
            .Field("isInitialized", &NonPersistentSingleton::isInitialized)
            .Field("_initializeASAP", &NonPersistentSingleton::_initializeASAP);
    }

    static Ref<T> Instance() { return Service<SingletonSlot<T>>().instance; }
    static bool IsInstanceReady() { return static_cast<bool>(Instance()); }

    void Initialize() override {
        Ref<T>& instance = Service<SingletonSlot<T>>().instance;
        if (!instance) instance = GetComponentInChildren<T>();
        if (instance != this) {
            Log::Warning(
                "There is two of the same type of PersistentSingleton<T> derives. This is not "
                "allowed. Removing this.",
                GetGameObject());
            // One might expect the start before its first frame to try again, as it does for one
            // not yet initialized, but a duplicate is only waiting for the frame's end to go: it
            // says so once.
            _initializeASAP = false;
            return Destroy(this);
        }
        if (isInitialized) return;
        OnInitialize();
        isInitialized = true;
    }

protected:
    virtual void OnInitialize() = 0;
    virtual void OnValidDestroy() {}

    void WhenCreated() override {
        if (_initializeASAP) Initialize();
    }
    void WhenStarted() override {
        if (!isInitialized && _initializeASAP) Initialize();
    }
    void WhenDestroyed() override {
        if (isInitialized) OnValidDestroy();
    }

private:
    /// Stored: an object that arrives marked initialized is not initialized again.
    bool isInitialized = false;
    bool _initializeASAP = false;
};

}  // namespace QZ::Vorlund::Core
