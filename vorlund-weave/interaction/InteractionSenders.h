#pragma once

#include "engine/inject/Context.h"
#include "vorlund-core/behaviours/MainBehaviour.h"
#include "vorlund-core/blackboards/global/GlobalBlackboardContainers.h"
#include "vorlund-core/sensing/TriggerDetector.h"
#include "vorlund-weave/interaction/InteractionVariables.h"

namespace QZ::Vorlund::Weave {

/// Sends interactions of one kind on request, through a persistent global blackboard.
class LiteInteractionEventSender {
public:
    static void Describe(TypeBuilder<LiteInteractionEventSender> type);

    /// Does nothing the second time.
    void Initialize(const Ref<IModelGlobalPersistentBlackboardContainer>& model);
    bool IsInitialized() const { return _isInitialized; }
    void SendInteraction(const Ref<GameObject>& interactor,
                         const Ref<GameObject>& interactee) const;

private:
    Ref<GenericKey> _interactionKey;
    Ref<EventSignalContainer<>> _interactionEvent;
    Ref<BlackboardKey> _blackboardKey;
    Ref<GameObjectCVK> _interactorVarKey, _interacteeVarKey;
    Ref<GenericKeyCVK> _interactionVarKey;
    InteractionVariables _variables;
    bool _isInitialized = false;
};

/// Sends an interaction when a collider with an allowed tag enters its trigger, and at no other
/// time: its sender is a part of it, not a base, so nobody else can send through it.
class InteractionTriggerEventSender : public MonoInstaller {
public:
    static void Describe(TypeBuilder<InteractionTriggerEventSender> type);

    void InstallBindings() override;
    void Initialize() { _sender.Initialize(_modelPersistentBlackboard); }
    bool IsInitialized() const { return _sender.IsInitialized(); }
    /// Does nothing before `Initialize`.
    void Begin();
    void Stop() { _registration.Clear(); }

private:
    void WhenStarted() override;
    void WhenDestroyed() override { Stop(); }
    void OnTriggerDetectorEnter(const Ref<Collider>& other);

    /// Its fields are this component's: the keys, the signal and the blackboard.
    LiteInteractionEventSender _sender;
    bool _selfBeginOnStart = false;
    Ref<GameObject> _interactorGameObject;
    Ref<BaseTriggerDetector> _triggerDetector;
    OrderedSet<std::string> _allowedTagList;
    Ref<IModelGlobalPersistentBlackboardContainer> _modelPersistentBlackboard;
    Subscriptions _registration;
};

/// Drives a trigger sender by action keys.
class SimpleInteractableBehaviour : public MainBehaviour {
public:
    static void Describe(TypeBuilder<SimpleInteractableBehaviour> type);

    void Invoke(const Ref<ActionKey<>>& key) override;
    void Initialize() { _interactionTrigger->Initialize(); }
    void Begin() { _interactionTrigger->Begin(); }
    void Stop() { _interactionTrigger->Stop(); }

private:
    Ref<ActionKey<>> _initializeActionKey, _beginActionKey, _stopActionKey;
    Ref<InteractionTriggerEventSender> _interactionTrigger;
};

}  // namespace QZ::Vorlund::Weave
