#pragma once

#include "vorlund-core/actors/IActor.h"
#include "vorlund-core/actors/PolledPhase.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Vorlund::Core {

class MonoStateComponent;

/// The actor initializes its parts, but states and parent parts begin and stop them. Both phases
/// end in a later frame's poll. Sub-parts follow their parent, which does not wait for them.
class ActorPart : public SceneMemberComponent, public virtual IActorPart {
public:
    static void Describe(TypeBuilder<ActorPart> type);

    bool CanDebug() const { return _canDebug; }
    Ref<IActor> OwnerActor() const final { return _ownerActor; }
    /// The owner's blackboard, into which the attached one's values have been copied.
    Ref<IVariableBlackboard> GetVariableBlackboard() const final {
        return _ownerActor->GetVariableBlackboard();
    }

    bool IsInitialized() const final { return _isInitialized; }
    bool IsRunning() const final { return _isRunning; }
    bool IsBeginning() const { return _beginning.IsUnderWay(); }
    bool IsStopping() const { return _stopping.IsUnderWay(); }
    bool IsFinished() const { return _isFinished; }
    bool IsReadyForUpdate() const { return _isRunning && _isInitialized; }

    void PrepareBlackboardIfNot() final;
    void Initialize(const Ref<IActor>& actor) final;
    void Begin() final;
    void Stop() final;
    /// Does not stop a running part, but withdraws a phase that is under way.
    void Finish() final;

    Event<Ref<ActorPart>> onInitialized, onStarted, onStopped, onFinished;

protected:
    virtual void InitializeAction() {}
    virtual void BeginningUpdate(bool& isDone) { isDone = true; }
    virtual void OnBegin() {}
    virtual void StoppingUpdate(bool& isDone) { isDone = true; }
    virtual void OnStop() {}
    /// The component is being destroyed while it runs.
    virtual void OnImmediateStop() {}
    virtual void FinishAction() {}
    void WhenDestroyed() override;

private:
    void CopyAttachedVariables();
    void PollBeginning();
    void PollStopping();
    void Announce(std::string_view debugText, const Event<Ref<ActorPart>>& event);

    bool _canDebug = false;
    bool _isBlackboardPrepared = false;
    bool _isInitialized = false;
    bool _isRunning = false;
    bool _isFinished = false;
    Ref<IVariableBlackboard> _attachedVariableBlackboard;
    std::vector<Ref<IActorPart>> _subActorParts;
    Ref<IActor> _ownerActor;
    PolledPhase _beginning, _stopping;
};

/// A part for the sake of its sub-parts or its attached blackboard.
class MonoActorPart : public ActorPart {};

/// Enters a state when it is initialized, and never exits it.
class SimpleActorPart : public ActorPart {
public:
    static void Describe(TypeBuilder<SimpleActorPart> type);

private:
    void InitializeAction() override;

    Ref<MonoStateComponent> _initializeState;
};

class IActorPartCVK : public CustomVariableKey<Ref<IActorPart>> {};

}  // namespace QZ::Vorlund::Core
