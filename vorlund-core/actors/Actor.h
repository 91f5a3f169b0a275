#pragma once

#include "vorlund-core/actors/IActor.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Vorlund::Core {

class ActorGroup;
class BaseVariableBlackboard;
class VariableBlackboardImporterBase;

/// The base of all actors. A variant decides how beginning and stopping run, and reports the end
/// of each with `CheckoutBegin` and `CheckoutStop`.
class Actor : public SceneMemberComponent, public virtual IMainBehaviour, public virtual IActor {
public:
    static void Describe(TypeBuilder<Actor> type);

    bool CanDebug() const final { return _canDebug; }
    bool UseVorlund() const { return _useVorlund; }
    Ref<GameObjectPoolMemberBehaviour> PoolMember() const final { return _poolMember; }
    Ref<IActor> OwnerActor() const final { return _ownerActor; }
    void SetOwnerActor(const Ref<IActor>& owner) final { _ownerActor = owner; }
    Ref<Transform> MovementTransform() const final { return _movementTransform; }
    /// Empty from `Finish` until the actor is initialized again.
    Ref<IVariableBlackboard> GetVariableBlackboard() const final;

    bool IsBeingDestroyed() const final { return _isBeingDestroyed; }
    bool IsInitialized() const final { return _isInitialized; }
    bool IsRunning() const final { return _isRunning; }
    bool IsFinishing() const final { return _isFinishing; }

    /// Initial variables, then overrides, then imports.
    void PrepareBlackboardIfNot() final;
    void InitializeIfNot() final;
    void Begin() override { _isRunning = true; }
    void Stop() override { _isRunning = false; }
    /// Stops first. The parts stay as they are.
    void Finish() final;

    void AddActorPart(const Ref<IActorPart>& part);
    void RemoveActorPart(const Ref<IActorPart>& part);
    bool ContainsActorPart(const Ref<IActorPart>& part) const { return _actorParts.Contains(part); }
    /// Forgets the parts without finishing them.
    void ClearHashset() { _actorParts.Clear(); }

    Event<Ref<IActor>>& onActorDestroyed() final { return _onActorDestroyed; }
    Event<Ref<IActor>>& onActorBegin() final { return _onActorBegin; }
    Event<Ref<IActor>>& onActorStopped() final { return _onActorStopped; }
    Event<> onInitialized;
    Event<> onFinished;

protected:
    virtual void InitializeAction() {}
    virtual void FinishAction() {}
    /// Called while finishing, after `Stop`: ends what must not complete once the actor is done.
    virtual void WithdrawPhases() {}
    void WhenDestroyed() override;

    void CheckoutBegin() { _onActorBegin.Raise(this); }
    void CheckoutStop() { _onActorStopped.Raise(this); }
    /// Logs the text followed by the actor's name, when `CanDebug`.
    void DebugLine(std::string_view text);

    bool _isInitialized = false;
    bool _isRunning = false;
    bool _isFinishing = false;

private:
    Ref<Transform> FindMovementTransform() const;

    Ref<Transform> _movementTransform;
    Ref<TransformCVK> _movementTransformCVK;
    bool _canDebug = false;
    bool _useVorlund = false;
    bool _isBeingDestroyed = false;
    bool _isInitializing = false;
    bool _isBlackboardPrepared = false;
    bool _isBlackboardDropped = false;
    Ref<IActor> _ownerActor;
    Ref<IVariableBlackboard> _actorBlackboard;
    Ref<BaseVariableBlackboard> _vorlundVariableBlackboard;
    Ref<GameObjectPoolMemberBehaviour> _poolMember;
    std::vector<Ref<ActorGroup>> _actorGroups;
    Ref<VariableBlackboardImporterBase> _blackboardInjector;
    std::vector<Ref<IActorPart>> _initialActorParts;
    OrderedSet<Ref<IActorPart>> _actorParts;
    Event<Ref<IActor>> _onActorDestroyed, _onActorBegin, _onActorStopped;
};

class ActorCVK : public CustomVariableKey<Ref<Actor>> {};
class ListActorCVK : public CustomVariableKey<SharedList<Ref<Actor>>> {};

}  // namespace QZ::Vorlund::Core
