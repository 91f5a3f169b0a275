#pragma once

#include "engine/scene/SceneManager.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// What the world remembers of the singleton class `T`.
template <class T>
struct SingletonSlot {
    Ref<T> instance;
    bool isInitialized = false;
    bool createdByRequirement = false;
};

/// A component of which the run has one: made on demand, and kept across scenes.
template <class T>
class PersistentSingleton : public Component {
public:
    /// Nothing while the world is quitting and no instance is left.
    static Ref<T> Instance() {
        SingletonSlot<T>& slot = Slot();
        if (slot.instance || World::Current().IsQuitting()) return slot.instance;
        slot.instance = FindComponent<T>();
        if (slot.instance) return slot.instance;
        slot.createdByRequirement = true;
        return slot.instance = CreateGameObject("")->AddComponent<T>();
    }
    static void Create() { Instance(); }
    static bool IsInitialized() { return Slot().isInitialized; }
    static bool CreatedByRequirement() { return Slot().createdByRequirement; }

    virtual std::string ObjectName() const { return "Persistant"; }

protected:
    virtual void OnInitialize() {}
    virtual void OnAfterRequirementInitialize() {}
    virtual void OnAfterNormalInitialize() {}

    void WhenCreated() override {
        SingletonSlot<T>& slot = Slot();
        GetGameObject()->SetName("[" + TypeOf<T>().Name() + "]");
        if (slot.instance && slot.instance != this) return DestroyImmediate(GetGameObject());
        Service<SceneManager>().KeepAcrossScenes(GetGameObject());
        slot.instance = static_cast<T*>(this);
        OnInitialize();
        slot.isInitialized = true;
        slot.createdByRequirement ? OnAfterRequirementInitialize() : OnAfterNormalInitialize();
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
