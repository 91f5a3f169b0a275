/*
 * Runs a part of an actor, and its sub-parts, through initialize, begin, stop and finish.
 * Beginning and stopping only start a polled phase; the poll that completes it changes the running
 * flag, calls the hook and raises the event. Variables live in the owner's blackboard, so an owner
 * must be set before they are touched.
 */
#include "vorlund-core/actors/ActorPart.h"

#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Vorlund::Core {

void ActorPart::Describe(TypeBuilder<ActorPart> type) {
    type.Base<Component>()
        .Field("_canDebug", &ActorPart::_canDebug)
        .FieldPair("_attachedVariableBlackboard", &ActorPart::_attachedVariableBlackboard)
        .FieldPair("_subActorParts", &ActorPart::_subActorParts)
        .Method("Begin", &ActorPart::Begin)
        .Method("Stop", &ActorPart::Stop);
}

void ActorPart::PrepareBlackboardIfNot() {
    // Set before the work and never reset, so the attached dictionary is built once, however often
    // the part is initialized.
    if (std::exchange(_isBlackboardPrepared, true)) return;
    if (const auto custom = _attachedVariableBlackboard.As<ICustomVariableBlackboard>()) {
        custom->CreateInitialDictionary();
        custom->ApplyOverrideBlackboards();
    }
}

void ActorPart::Initialize(const Ref<IActor>& actor) {
    if (_isInitialized) return Log::Info("Object already initialized! Ignoring command", this);
    // Comes first, because the part's blackboard getter goes through the owner.
    _ownerActor = actor;
    // Sub-parts copy their variables before this part does, so for an id that both carry, this
    // part's value is written last.
    for (const Ref<IActorPart>& part : _subActorParts) part->Initialize(actor);
    PrepareBlackboardIfNot();
    CopyAttachedVariables();
    _isFinished = false;
    InitializeAction();
    _isInitialized = true;
    Announce("Initialize Action Applied -> ", onInitialized);
}

void ActorPart::Begin() {
    if (!PhaseGuard::MayBegin(_isInitialized, _isRunning, IsBeginning(), {}, this)) return;
    for (const Ref<IActorPart>& part : _subActorParts) part->Begin();
    // `IsRunning` stays false until the phase completes. If `BeginningUpdate` reports done on its
    // third poll, the part runs from that poll on.
    _beginning.Start({this, &ActorPart::PollBeginning});
}

void ActorPart::Stop() {
    if (!PhaseGuard::MayStop(_isInitialized, _isRunning, IsStopping(), {}, this)) return;
    for (const Ref<IActorPart>& part : _subActorParts) part->Stop();
    _stopping.Start({this, &ActorPart::PollStopping});
}

void ActorPart::Finish() {
    if (!_isInitialized) return Log::Info("Object not initialized! Ignoring command", this);
    // One might expect every sub-part to be finished here. One that has been destroyed already,
    // as a teardown may do before it reaches this part, finished itself then: it is passed over.
    for (const Ref<IActorPart>& part : _subActorParts) {
        if (part) part->Finish();
    }
    // Without this, a later poll could complete the phase and call `OnBegin` or `OnStop` on a
    // finished part.
    _beginning.End();
    _stopping.End();
    FinishAction();
    _isFinished = true;
    _isInitialized = false;
    Announce("Finish Action Applied -> ", onFinished);
}

void ActorPart::WhenDestroyed() {
    if (!_isRunning) return;
    // `Stop` would only start a phase that ends in a later poll, so this hook stands in for it;
    // `OnStop` and `onStopped` do not follow.
    OnImmediateStop();
    Finish();
}

// A custom blackboard does its own overriding. Any other is copied variable by variable: an id the
// owner has takes the new value, and one it lacks is created with the same type.
void ActorPart::CopyAttachedVariables() {
    if (_attachedVariableBlackboard.As<ICustomVariableBlackboard>()) {
        _attachedVariableBlackboard->OverrideBlackboard(GetVariableBlackboard());
    } else if (_attachedVariableBlackboard) {
        for (const auto& [id, variable] : _attachedVariableBlackboard->StringKeyDictionary()) {
            GetVariableBlackboard()->SetValueOrCreateNewAndSet(id, variable->ValueType(),
                                                               variable->BoxedValue());
        }
    }
}

void ActorPart::PollBeginning() {
    if (!_beginning.Completes([this](bool& done) { BeginningUpdate(done); })) return;
    // Set before the hook and the event, so both already see the part as running.
    _isRunning = true;
    OnBegin();
    Announce("Begin Action Applied -> ", onStarted);
}

void ActorPart::PollStopping() {
    if (!_stopping.Completes([this](bool& done) { StoppingUpdate(done); })) return;
    _isRunning = false;
    OnStop();
    Announce("Stop Action Applied -> ", onStopped);
}

void ActorPart::Announce(std::string_view debugText, const Event<Ref<ActorPart>>& event) {
    if (_canDebug) Log::Info(std::string(debugText) + Name(), this);
    event.Raise(this);
}

void SimpleActorPart::Describe(TypeBuilder<SimpleActorPart> type) {
    type.Base<ActorPart>().Field("_initializeState", &SimpleActorPart::_initializeState);
}

void SimpleActorPart::InitializeAction() {
    // The owner is already set when this hook runs. Without a configured state nothing is entered.
    if (_initializeState) _initializeState->CheckoutEnter(OwnerActor().As<Actor>());
}

}  // namespace QZ::Vorlund::Core
