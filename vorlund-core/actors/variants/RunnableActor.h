#pragma once

#include "vorlund-core/actors/ActorKeys.h"
#include "vorlund-core/actors/PolledPhase.h"

namespace QZ::Vorlund::Core {

/// An actor whose phases are polled each frame. It runs from the end of one to the end of the
/// other.
class RunnableActor : public Actor, public ActorKeys, public virtual IActionKeyInvokable<> {
public:
    static void Describe(TypeBuilder<RunnableActor> type) { type.Base<Actor>().Base<ActorKeys>(); }

    bool IsBeginning() const { return _beginning.IsUnderWay(); }
    bool IsStopping() const { return _stopping.IsUnderWay(); }
    bool IsReadyForUpdate() const { return _isRunning && _isInitialized && !IsStopping(); }

    void Invoke(const Ref<ActionKey<>>& key) override { Obey(key, this, false); }
    void Begin() override;
    void Stop() override;

protected:
    virtual void OnStartBeginning() {}
    virtual void OnStartStopping() {}
    virtual void BeginningUpdate(bool& isBeginFinished) { isBeginFinished = true; }
    virtual void StoppingUpdate(bool& isStopFinished) { isStopFinished = true; }
    void WithdrawPhases() override;

private:
    void PollBeginning();
    void PollStopping();

    PolledPhase _beginning, _stopping;
};

}  // namespace QZ::Vorlund::Core
