/*
 * Splits event tracking into a base that owns the subscription and two subclasses that only choose
 * the event. The base asks `EventOf` for it at each subscription, so a subclass holds no state.
 * Its two flags tell whether it is subscribed now and whether it should be again after a restart.
 */
#pragma once

#include "vorlund-core/registries/ModelRegistries.h"
#include "vorlund-weave/nodes/NodeBases.h"

namespace QZ::Vorlund::Weave {

/// Hears one event of the scene's object registry, for objects of every type, from "Start Track"
/// to "Stop Track" and while its graph runs.
class RegistryEventNode : public InjectedEventNode {
public:
    static void Describe(TypeBuilder<RegistryEventNode> type);

protected:
    using RegistryEvent = Event<Ref<GameObjectKey>, Ref<GameObject>>;

    // Must return the registry's own event, not a temporary, since the handler is added to it.
    virtual RegistryEvent& EventOf(IModelGameObjectRegistry& registry) const = 0;

private:
    void RegisterPorts() override;
    void OnAfterInjection() override;
    void OnGraphStopped() override;

    void StartTrack(Flow) { Subscribe(); }
    void StopTrack(Flow) { Unsubscribe(); }
    void Subscribe();
    void Unsubscribe();
    void OnReported(const Ref<GameObjectKey>& key, const Ref<GameObject>& gameObject);

    Ref<IModelGameObjectRegistry> _model;
    // The key and object last reported. Stopping does not clear them.
    Ref<GameObjectKey> _key;
    Ref<GameObject> _gameObject;
    Subscriptions _subscriptions;
    bool _isRegistered = false;
    // Set only by a graph stop during tracking, so a new node waits for "Start Track".
    bool _registerAtNextStart = false;
};

class OnGameObjectRegister : public RegistryEventNode {
public:
    static void Describe(TypeBuilder<OnGameObjectRegister> type);

private:
    RegistryEvent& EventOf(IModelGameObjectRegistry& registry) const override {
        return registry.onRegister;
    }
};

class OnGameObjectUnregister : public RegistryEventNode {
public:
    static void Describe(TypeBuilder<OnGameObjectUnregister> type);

private:
    RegistryEvent& EventOf(IModelGameObjectRegistry& registry) const override {
        return registry.onUnregister;
    }
};

}  // namespace QZ::Vorlund::Weave
