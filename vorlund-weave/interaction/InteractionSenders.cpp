/*
 * Sends an interaction, as blackboard variables followed by a signal, when a collider with an
 * allowed tag enters a trigger. Control comes from action keys or from the component's own start.
 * Initialize looks up the variables, Begin subscribes to the detector, and the trigger callback
 * passes both objects to the sender. Initialize must come before Begin; Stop ends the listening
 * but keeps the variables.
 */
#include "vorlund-weave/interaction/InteractionSenders.h"

#include "engine/physics/Collider.h"

namespace QZ::Vorlund::Weave {

void LiteInteractionEventSender::Describe(TypeBuilder<LiteInteractionEventSender> type) {
    using Self = LiteInteractionEventSender;
    type.Field("_interactionKey", &Self::_interactionKey)
        .Field("_interactionEvent", &Self::_interactionEvent)
        .Field("_blackboardKey", &Self::_blackboardKey)
        .Field("_interactorVarKey", &Self::_interactorVarKey)
        .Field("_interacteeVarKey", &Self::_interacteeVarKey)
        .Field("_interactionVarKey", &Self::_interactionVarKey);
}

void LiteInteractionEventSender::Initialize(
    const Ref<IModelGlobalPersistentBlackboardContainer>& model) {
    if (_isInitialized) return;
    const Ref<IVariableBlackboard> blackboard = model->GetBlackboard(_blackboardKey);
    // The order follows the members of InteractionVariables: key, interactee, interactor. The last
    // two share a type, so swapping them would still compile and would reverse the roles.
    _variables = {_interactionVarKey->Get(blackboard), _interacteeVarKey->Get(blackboard),
                  _interactorVarKey->Get(blackboard)};
    // Set last, so that a lookup that throws leaves the sender uninitialized and a later call can
    // try again.
    _isInitialized = true;
}

void LiteInteractionEventSender::SendInteraction(const Ref<GameObject>& interactor,
                                                 const Ref<GameObject>& interactee) const {
    if (!_isInitialized) return Log::Error("INTERACTION EVENT SENDER NOT INITIALIZED!");
    _variables.Send(interactor, interactee, _interactionKey, _interactionEvent);
}

void InteractionTriggerEventSender::Describe(TypeBuilder<InteractionTriggerEventSender> type) {
    using Self = InteractionTriggerEventSender;
    type.Base<MonoInstaller>()
        .FieldsOf(&Self::_sender)
        .Field("_selfBeginOnStart", &Self::_selfBeginOnStart)
        .Field("_interactorGameObject", &Self::_interactorGameObject)
        .Field("_triggerDetector", &Self::_triggerDetector)
        .Field("_allowedTagList", &Self::_allowedTagList)
        .Inject(&Self::_modelPersistentBlackboard)
        .Method("Initialize", &Self::Initialize)
        .Method("Begin", &Self::Begin)
        .Method("Stop", &Self::Stop);
}

void InteractionTriggerEventSender::InstallBindings() {
    Container()->BindInstance<InteractionTriggerEventSender>(this);
}

void InteractionTriggerEventSender::WhenStarted() {
    // Without this flag someone else has to call Initialize and Begin, as
    // SimpleInteractableBehaviour does.
    if (!_selfBeginOnStart) return;
    Initialize();
    Begin();
}

void InteractionTriggerEventSender::Begin() {
    if (!IsInitialized()) return;
    // A repeated Begin replaces the subscription; otherwise one entry would send two interactions.
    _registration.Clear();
    _registration.Add(_triggerDetector, _triggerDetector->onTriggerEnter,
                      {this, &InteractionTriggerEventSender::OnTriggerDetectorEnter});
}

void InteractionTriggerEventSender::OnTriggerDetectorEnter(const Ref<Collider>& other) {
    // An empty list lets no collider through.
    if (_allowedTagList.Contains(other->Tag()))
        _sender.SendInteraction(_interactorGameObject, other->GetGameObject());
}

void SimpleInteractableBehaviour::Describe(TypeBuilder<SimpleInteractableBehaviour> type) {
    using Self = SimpleInteractableBehaviour;
    type.Base<MainBehaviour>()
        .Field("_initializeActionKey", &Self::_initializeActionKey)
        .Field("_beginActionKey", &Self::_beginActionKey)
        .Field("_stopActionKey", &Self::_stopActionKey)
        .Field("_interactionTrigger", &Self::_interactionTrigger);
}

void SimpleInteractableBehaviour::Invoke(const Ref<ActionKey<>>& key) {
    MainBehaviour::Invoke(key);
    // The tests are separate, so a key set in several fields runs each matching step in this
    // order. One key for the first two both initializes and begins.
    if (key == _initializeActionKey) Initialize();
    if (key == _beginActionKey) Begin();
    if (key == _stopActionKey) Stop();
}

}  // namespace QZ::Vorlund::Weave
