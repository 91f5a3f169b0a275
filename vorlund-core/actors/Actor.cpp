/*
 * Carries an actor from initialization to destruction. Initializing prepares the blackboard, then
 * the groups, then the parts, because parts write their own variables into that blackboard.
 * Finishing stops the actor, withdraws pending phases and hides the blackboard, after which the
 * actor can be initialized again. The flags for initialized, initializing and finishing turn away
 * calls that come twice or from inside a running step.
 */
#include "vorlund-core/actors/Actor.h"

#include "vorlund-core/actors/ActorGroup.h"
#include "vorlund-core/blackboards/BaseVariableBlackboard.h"
#include "vorlund-core/blackboards/VariableBlackboardImporterBase.h"
#include "vorlund-core/pooling/GameObjectPoolMemberBehaviour.h"

namespace QZ::Vorlund::Core {

// The strings are the names that content uses for the fields, so a member may be renamed freely
// while its string stays.
void Actor::Describe(TypeBuilder<Actor> type) {
    type.Base<Component>()
        .Implements<IActor>()
        .Field("_movementTransform", &Actor::_movementTransform)
        .Field("_movementTransformCVK", &Actor::_movementTransformCVK)
        .Field("_canDebug", &Actor::_canDebug)
        .FieldPair("_actorBlackboard", &Actor::_actorBlackboard)
        .Field("_useVorlund", &Actor::_useVorlund)
        .Field("_vorlundVariableBlackboard", &Actor::_vorlundVariableBlackboard)
        .Field("_poolMember", &Actor::_poolMember)
        .Field("_actorGroups", &Actor::_actorGroups)
        .Field("_blackboardInjector", &Actor::_blackboardInjector)
        .FieldPair("_initialActorParts", &Actor::_initialActorParts, "_serializedJson_actorParts",
                   "_serializedObject_actorParts")
        .Method("InitializeIfNot", &Actor::InitializeIfNot)
        .Method("Begin", &Actor::Begin)
        .Method("Stop", &Actor::Stop)
        .Method("Finish", &Actor::Finish);
}

// Only hides the blackboard. The field keeps its value, so the next initialization brings the same
// one back.
Ref<IVariableBlackboard> Actor::GetVariableBlackboard() const {
    return _isBlackboardDropped ? nullptr : _actorBlackboard;
}

// Runs once in the actor's life, since finishing does not reset the flag. Values changed during a
// first run are therefore not set back here for a second.
void Actor::PrepareBlackboardIfNot() {
    if (_isBlackboardPrepared) return;
    // Swapped before the cast below, so that the dictionary is created on the blackboard that will
    // be used.
    if (_useVorlund) _actorBlackboard = _vorlundVariableBlackboard;
    if (const auto custom = _actorBlackboard.As<ICustomVariableBlackboard>()) {
        custom->CreateInitialDictionary();
        custom->ApplyOverrideBlackboards();
    }
    if (_blackboardInjector) _blackboardInjector->ImportVariables();
    _isBlackboardPrepared = true;
}

void Actor::InitializeIfNot() {
    // A part or hook that asks again while the actor is still initializing might expect a second
    // run, since the actor is not yet initialized; but that run would begin inside itself without
    // end, so the request counts as answered.
    if (_isInitialized || _isInitializing) return;
    // Lasts until this call returns, including the raising of `onInitialized`. A listener that
    // finishes the actor there cannot initialize it again until then.
    const ScopedValue initializing(_isInitializing, true);
    // Must come before the parts, which reach the blackboard through the getter and would get an
    // empty one after an earlier finish.
    _isBlackboardDropped = false;
    PrepareBlackboardIfNot();
    for (const Ref<ActorGroup>& group : _actorGroups) group->EnsureInitialized();
    // Each initialization starts from the configured parts, so parts added at run time are not
    // carried over. The set drops repeats: A, B, A gives A and B, each initialized once.
    _actorParts.Clear();
    for (const Ref<IActorPart>& part : _initialActorParts) _actorParts.Add(part);
    // Walks a copy, because a part may add or remove parts while it initializes.
    for (const Ref<IActorPart>& part : std::vector(_actorParts.Items())) part->Initialize(this);
    // Comes after the parts, whose attached variables may supply the transform. One that is
    // configured or was found earlier is kept.
    if (!_movementTransform) _movementTransform = FindMovementTransform();
    InitializeAction();
    _isInitialized = true;
    DebugLine("Initialize Action Applied -> ");
    onInitialized.Raise();
}

void Actor::Finish() {
    if (!_isInitialized)
        return Log::Info("Object not initialized! Ignoring command" + Name(), this);
    if (_isFinishing)
        return Log::Info("Object is already finalizing! Ignoring command" + Name(), this);
    // Called before the finishing flag is set, so a variant's `Stop` still sees `IsFinishing` as
    // false.
    Stop();
    _isFinishing = true;
    WithdrawPhases();
    FinishAction();
    _isFinishing = _isInitialized = false;
    // Dropped only now, so that `FinishAction` can still read the variables, but before the event,
    // so that a listener may initialize the actor again at once.
    _isBlackboardDropped = true;
    DebugLine("Finish Action Applied -> ");
    onFinished.Raise();
}

void Actor::AddActorPart(const Ref<IActorPart>& part) {
    if (ContainsActorPart(part))
        return Log::Error("You've already added that part something is wrong!" + Name(), this);
    if (part->IsInitialized()) {
        return Log::Error(
            "This part was already initialized Do not do that. Just get the instance of a prefab "
            "and put the part here." +
                Name(),
            this);
    }
    // Happens at once, whether or not the actor is initialized. The part joins the set only
    // afterwards.
    part->Initialize(this);
    _actorParts.Add(part);
}

void Actor::RemoveActorPart(const Ref<IActorPart>& part) {
    if (!ContainsActorPart(part))
        return Log::Error("That part doesn't exist you have logical error!" + Name(), this);
    part->Finish();
    _actorParts.Remove(part);
}

void Actor::WhenDestroyed() {
    _isBeingDestroyed = true;
    // One might expect a failure while finishing to end the destruction there. The groups and
    // others who hold the actor would then never hear that it has gone, so it is logged instead.
    Guarded(this, [&] { Finish(); });
    // Raised even for an actor that was never initialized, where `Finish` merely logs.
    _onActorDestroyed.Raise(this);
}

void Actor::DebugLine(std::string_view text) {
    if (_canDebug) Log::Info(std::string(text) + Name(), this);
}

// Falls back to the actor's own transform when there is no key or no such variable. A variable
// that exists but holds nothing gives an empty result.
Ref<Transform> Actor::FindMovementTransform() const {
    const Var<Ref<Transform>> variable =
        _movementTransformCVK ? _movementTransformCVK->Get(_actorBlackboard) : nullptr;
    return variable ? variable->Value() : GetTransform();
}

}  // namespace QZ::Vorlund::Core
