/*
 * Runs a pooled projectile from its launch to its return. Begin needs a launcher in the
 * blackboard; it resets the totals, merges the projectile's colliders into the launcher's set,
 * enters the sub-states and then subscribes to triggers and frames. Trigger callbacks count hits
 * and apply the effects, while the frame callback adds up time and distance and compares the
 * totals with their limits. Stop undoes what Begin set up before it hands the object back.
 * Subscriptions to detectors and touched actors are kept in _flight, so that one Clear drops them
 * together.
 */
#include "game/combat/projectiles/SimpleProjectileActor.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/effects/FloatOperationEffect.h"
#include "game/characters/effects/FloatVariableOperatorComponent.h"
#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"
#include "vorlund-core/foundation/time/StaticUpdater.h"
#include "vorlund-core/pooling/GameObjectPoolMemberBehaviour.h"

namespace QZ::Game {

void SimpleProjectileActor::Describe(TypeBuilder<SimpleProjectileActor> type) {
    using Self = SimpleProjectileActor;
    type.Base<Actor>()
        .Field("_tagValidationMode", &Self::_tagValidationMode)
        .Field("_requiredTags", &Self::_requiredTags)
        .Field("_triggerDetectorList", &Self::_triggerDetectorList)
        .Field("_anyTriggerDetector", &Self::_anyTriggerDetector)
        .Field("_floatEffects", &Self::_floatEffects)
        .Field("_onStopPrefab", &Self::_onStopPrefab)
        .Field("_perActorHitPrefab", &Self::_perActorHitPrefab)
        .Field("_stateLocation", &Self::_stateLocation)
        .Field("_rigidbody", &Self::_rigidbody)
        .Field("_useDefaultMovementBehaviour", &Self::_useDefaultMovementBehaviour)
        .Field("_applyVelocityOnlyAtLaunch", &Self::_applyVelocityOnlyAtLaunch)
        .Field("_baseMoveSpeed", &Self::_baseMoveSpeed)
        .Field("_speedModifierCVK", &Self::_speedModifierCVK)
        .Field("_resetModifierOnStop", &Self::_resetModifierOnStop)
        .Field("_useDefaultStopBehaviour", &Self::_useDefaultStopBehaviour)
        .Field("_maxDistanceTraveled", &Self::_maxDistanceTraveled)
        .Field("_maxTimeTraveled", &Self::_maxTimeTraveled)
        .Field("_maxActorHitTraveled", &Self::_maxActorHitTraveled)
        .Field("_maxAnyHitTraveled", &Self::_maxAnyHitTraveled)
        .Field("_operatorBlackboardKey", &Self::_operatorBlackboardKey)
        .Field("_floatOperatorCVK", &Self::_floatOperatorCVK)
        .Field("_launcherActorCVK", &Self::_launcherActorCVK)
        .Field("_scriptableObjectPoolCVK", &Self::_scriptableObjectPoolCVK)
        .Field("_poolKeeperCVK", &Self::_poolKeeperCVK)
        .Field("_ownedCollidersCVK", &Self::_ownedCollidersCVK);
}

void SimpleProjectileActor::InitializeAction() {
    _scriptableObjectPool = _scriptableObjectPoolCVK->Get(GetVariableBlackboard());
    _poolKeeper = _poolKeeperCVK->Get(GetVariableBlackboard());
    // After a flight the variable is the launcher's, so the own colliders are read only once.
    if (!_ownedColliders) {
        _ownedColliders = _ownedCollidersCVK->Get(GetVariableBlackboard());
        // Kept apart from the variable, which ShareColliders exchanges for the launcher's. Stop
        // needs this list to take out the projectile's own colliders and no others.
        _originalColliderSet = _ownedColliders->Value()->Items();
    }
    if (_stateLocation) _monoStates = _stateLocation->GetComponents<MonoStateComponent>();
    for (const Ref<MonoStateComponent>& state : _monoStates) EnsureInitializeSubState(state);
    BindSpeedModifier();
    // This is the value that Stop puts back if _resetModifierOnStop is set, so that a change made
    // for one shot does not carry over to the next use of the pooled object.
    if (_speedModifier) _defaultSpeedModifier = _speedModifier->Value();
}

void SimpleProjectileActor::EnsureInitializeSubState(const Ref<MonoStateComponent>& state) {
    InitializeSubState(_scriptableObjectPool->Value(), state);
}

void SimpleProjectileActor::Begin() {
    // One might expect each call to start a flight, but a second start of a running one would
    // share its colliders and hear the frames twice: it is passed over, as a second stop is.
    if (IsRunning()) return;
    // Without its launcher it has no colliders to share and nobody to apply its effects: it is
    // refused, where going on would throw half-way through the start.
    const Var<Ref<Actor>> launcher = _launcherActorCVK->Get(GetVariableBlackboard());
    if (!launcher || !launcher->Value()) {
        return Log::Error("No launcher actor to begin with! Ignoring command", this);
    }
    Actor::Begin();
    // Comes from the global blackboard, not from the projectile's own, and is kept for the effects
    // that OnUniqueEnter applies during the flight.
    _operator = GlobalBlackboardKeeper::GetVariable(_operatorBlackboardKey, _floatOperatorCVK);
    _launcherActor = launcher;
    // A reused object still has the totals of its last flight; with those, the first frame could
    // already find a limit reached.
    _currentDistanceTraveled = _currentTimeTraveled = 0;
    _currentActorHitCount = _currentAnyHitCount = 0;
    // Distance counts from here. The position left by the last flight would add the whole jump to
    // the launch point to the first frame.
    _previousPosition = MovementTransform()->Position();
    // Comes before StartDetecting, which gives the merged set to both detectors as the colliders
    // to ignore.
    ShareColliders();
    BindSpeedModifier();
    for (const Ref<MonoStateComponent>& state : _monoStates) {
        state->CheckoutEnter(this);
        // One might expect the start to go on to its end, but a state that has stopped the shot
        // has sent it back to its pool: going on would have it hear the frames and fly from there.
        if (!IsRunning()) return;
    }
    StartDetecting();
    StaticUpdater::onUpdate().Add(this, &SimpleProjectileActor::OnFrame);
    StaticUpdater::onFixedUpdate().Add(this, &SimpleProjectileActor::OnPhysicsStep);
    StaticUpdater::onLateUpdate().Add(this, &SimpleProjectileActor::OnLateFrame);
    // With _applyVelocityOnlyAtLaunch this is the one push of the flight; otherwise OnPhysicsStep
    // repeats it.
    if (_useDefaultMovementBehaviour) Propel();
    CheckoutBegin();
}

void SimpleProjectileActor::Stop() {
    // A second stop in one flight would leave a second stop effect and return it twice.
    if (!IsRunning()) return;
    Actor::Stop();
    if (_speedModifier && _resetModifierOnStop) _speedModifier->SetValue(_defaultSpeedModifier);
    _flight.Clear();
    StaticUpdater::onUpdate().Remove(this, &SimpleProjectileActor::OnFrame);
    StaticUpdater::onFixedUpdate().Remove(this, &SimpleProjectileActor::OnPhysicsStep);
    StaticUpdater::onLateUpdate().Remove(this, &SimpleProjectileActor::OnLateFrame);
    // The set is the launcher's and outlives the flight. Colliders left in it would go on being
    // ignored by the launcher's other projectiles.
    for (const Ref<Collider>& own : _originalColliderSet) _ownedColliders->Value()->Remove(own);
    for (const Ref<MonoStateComponent>& state : _monoStates) {
        // A state that has already ended is passed over, so it does not exit twice.
        if (state && state->IsRunning()) state->CheckoutExit();
    }
    _triggerDetectorList->StopIfNot();
    // An object that is being destroyed leaves no stop effect and is not pooled. Otherwise the
    // effect comes first, because Leave takes its place from this transform while it is still
    // where the shot ended.
    if (!IsBeingDestroyed()) {
        Leave(_onStopPrefab);
        if (PoolMember()) PoolMember()->ReturnPool();
    }
    CheckoutStop();
}

// Projectiles that fly from one launcher share one set, so they do not count each other as hits:
// once the colliders of shots A and B are both in it, A's detector ignores B. The projectile's own
// blackboard is then given the launcher's variable, so a reader of either blackboard finds the
// same set.
void SimpleProjectileActor::ShareColliders() {
    _ownedColliders = _ownedCollidersCVK->Get(_launcherActor->Value()->GetVariableBlackboard());
    for (const Ref<Collider>& own : _originalColliderSet) _ownedColliders->Value()->Add(own);
    GetVariableBlackboard()->ReplaceOrCreateAdd(_ownedCollidersCVK, _ownedColliders);
}

void SimpleProjectileActor::StartDetecting() {
    TriggerDetectorList& list = *_triggerDetectorList;
    list.InitializeIfNot();
    list.GetTriggerDetector()->SetIgnoredColliders(_ownedColliders->Value());
    _anyTriggerDetector->SetIgnoredColliders(_ownedColliders->Value());
    // Cleared for each flight, so that an actor hit by an earlier shot of this same pooled object
    // can be hit again.
    _alreadyAppliedActorSet.Clear();
    _flight.Add(_anyTriggerDetector, _anyTriggerDetector->onTriggerEnter,
                {this, &SimpleProjectileActor::OnTriggerDetectorEnter});
    _flight.Add(&list, list.onUniqueEnter, {this, &SimpleProjectileActor::OnUniqueEnter});
    // Begun after the subscriptions, so that an entry reported by the start itself already finds
    // its listener.
    list.BeginIfNot();
}

// The modifier is optional: without a key nothing is looked up, and Propel uses a factor of 1 as
// long as none is bound.
void SimpleProjectileActor::BindSpeedModifier() {
    if (_speedModifierCVK) _speedModifierCVK->TryGet(GetVariableBlackboard(), _speedModifier);
}

// Replaces the velocity outright: a base speed of 20 and a modifier of 1.5 give 30 along the
// forward axis, whatever the body did before. Repeated in the physics steps, this also overrides
// gravity and knocks, and makes the shot follow a turn of its movement transform.
void SimpleProjectileActor::Propel() {
    const float speed = _baseMoveSpeed * (_speedModifier ? _speedModifier->Value() : 1);
    _rigidbody->SetVelocity(MovementTransform()->Forward() * speed);
    _rigidbody->SetAngularVelocity({});
}

// Uses the actor's own transform, not the movement transform by which distance is measured.
// Without a prefab the result is empty, which OnUniqueEnter checks before it moves the copy.
Ref<GameObject> SimpleProjectileActor::Leave(const Ref<GameObject>& prefab) {
    if (!prefab) return {};
    return VPoolHelpers::CreateObject(_poolKeeper->Value(), prefab, nullptr,
                                      GetTransform()->Position(), GetTransform()->Rotation());
}

void SimpleProjectileActor::OnFrame() {
    // A listener may stop the shot here. The rest of the method still runs then, but the next
    // Begin clears the totals and a second Stop is passed over.
    onUpdate().Raise();
    const Vector3 position = MovementTransform()->Position();
    _currentTimeTraveled += Time::DeltaTime();
    _currentDistanceTraveled += Distance(std::exchange(_previousPosition, position), position);
    EvaluateDefaultStop();
}

void SimpleProjectileActor::OnPhysicsStep() {
    onFixedUpdate().Raise();
    // A listener raised just above may have stopped the shot; without the running check, a body
    // already back in its pool would be set moving again.
    if (IsRunning() && _useDefaultMovementBehaviour && !_applyVelocityOnlyAtLaunch) Propel();
}

void SimpleProjectileActor::EvaluateDefaultStop() {
    // Reaching one limit is enough, and equality counts: with a limit of 2 actors the second hit
    // ends the flight, and a limit of 0 ends it at the first frame. Hits are compared here and not
    // as they happen, so touches that arrive between two frames are all handled before the shot
    // stops.
    const bool spent = _currentTimeTraveled >= _maxTimeTraveled ||
                       _currentDistanceTraveled >= _maxDistanceTraveled ||
                       _currentActorHitCount >= _maxActorHitTraveled ||
                       _currentAnyHitCount >= _maxAnyHitTraveled;
    if (spent && _useDefaultStopBehaviour) Stop();
}

void SimpleProjectileActor::OnTriggerDetectorEnter(const Ref<Collider>& other) {
    // Counts foreign colliders whatever their tag and whether or not they belong to an actor, so a
    // plain wall raises this total but not the actor hits.
    if (!_ownedColliders->Value()->Contains(other)) ++_currentAnyHitCount;
}

void SimpleProjectileActor::OnUniqueEnter(const Ref<GameObject>& enterGO) {
    Ref<IActor> touched;
    if (!VActorExtension::GetActorIfValidDetectionObject(enterGO, _requiredTags, touched,
                                                         _tagValidationMode))
        return;
    // If a second object leads to an actor that was already hit, the set keeps the effects from
    // being applied to it again.
    if (VActorExtension::HasOwner(this, touched) || _alreadyAppliedActorSet.Contains(touched))
        return;

    // The launcher's object is the applier. A launcher that was destroyed during the flight would
    // leave none, and the hit would fail: the projectile then stands in for it.
    const Ref<Actor> self = this,
                     launcher = _launcherActor->Value() ? _launcherActor->Value() : self;
    for (const Ref<GeneralFloatOperationEffect>& effect : _floatEffects)
        effect->ApplyEffect(launcher->GetGameObject(), _operator->Value(), {}, {},
                            {self, self, touched, launcher});

    // Held in _flight, so that a touched actor that outlives the shot does not call back a
    // projectile that has ended its flight.
    _flight.Add(touched, touched->onActorDestroyed(),
                {this, &SimpleProjectileActor::OnAppliedActorDestroyed});
    ++_currentActorHitCount;
    if (const Ref<GameObject> hit = Leave(_perActorHitPrefab)) {
        Transform& place = *hit->GetTransform();
        // Moves the copy one unit back along its own forward axis: at z 10, facing positive z, it
        // ends up at z 9.
        place.SetPosition(place.Position() - place.Forward());
    }
    _alreadyAppliedActorSet.Add(touched);
}

}  // namespace QZ::Game
