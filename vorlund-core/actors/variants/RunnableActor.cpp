#include "vorlund-core/actors/variants/RunnableActor.h"

namespace QZ::Vorlund::Core {

namespace {

/// The phase is under way inside the hook, yet is polled after any phase that the hook starts.
void StartPhase(PolledPhase& phase, const Listener<>& poll, auto hook) {
    phase.Start(poll);
    hook();
    if (phase.IsUnderWay()) phase.Start(poll);
}

}  // namespace

void RunnableActor::Begin() {
    if (!PhaseGuard::MayBegin(_isInitialized, _isRunning, IsBeginning(), Name(), this)) return;
    StartPhase(_beginning, {this, &RunnableActor::PollBeginning}, [&] { OnStartBeginning(); });
}

void RunnableActor::Stop() {
    if (!PhaseGuard::MayStop(_isInitialized, _isRunning, IsStopping(), Name(), this)) return;
    StartPhase(_stopping, {this, &RunnableActor::PollStopping}, [&] { OnStartStopping(); });
}

// Finishing stops a running actor, and that stopping completes in a later frame as any other,
// so that whoever waits for `onActorStopped` hears it. A beginning still under way is dropped
// instead of completing: a finished actor that then began would claim to run without a life.
void RunnableActor::WithdrawPhases() {
    _beginning.End();
}

void RunnableActor::PollBeginning() {
    if (!_beginning.Completes([this](bool& done) { BeginningUpdate(done); })) return;
    _isRunning = true;
    DebugLine("Begin Action Applied -> ");
    CheckoutBegin();
}

void RunnableActor::PollStopping() {
    if (!_stopping.Completes([this](bool& done) { StoppingUpdate(done); })) return;
    _isRunning = false;
    DebugLine("Stop Action Applied -> ");
    CheckoutStop();
}

}  // namespace QZ::Vorlund::Core
