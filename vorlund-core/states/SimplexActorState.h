#pragma once

#include "vorlund-core/states/StateBase.h"

namespace QZ::Vorlund::Core {

/// A state that is a plain object, made in code and named after its class.
class SimplexActorState : public Tracked, public StateBase {
public:
    std::string Name() const override { return LogLabel(); }

    void CheckoutEnter(const Ref<IMainBehaviour>& actor) override {
        if (!_isRunning) return StateBase::CheckoutEnter(actor);
        Log::Error("You cannot enter a state that you have already entered.(SimplexActorState)");
    }
    /// Is never refused. What the state subscribed is undone after its exit step.
    void CheckoutExit() override {
        _isRunning = false;
        // As for the other states, where one might expect the failure to reach the owner: the
        // owner would stop half-way through leaving this state, and keep it as current, exited.
        Guarded(this, [&] { OnExit(); });
        StopListening();
    }
};

class SimplexCallbackState : public SimplexActorState {
public:
    Event<> onEnter, onExit;

private:
    void OnEnter() override { onEnter.Raise(); }
    void OnExit() override { onExit.Raise(); }
};

class SimplexEmptyState : public SimplexActorState {
public:
    static void Describe(TypeBuilder<SimplexEmptyState> type) {
        type.Field("_finishSelfOnEnter", &SimplexEmptyState::_finishSelfOnEnter)
            .Field("EmptyName", &SimplexEmptyState::EmptyName);
    }

    SimplexEmptyState() = default;
    SimplexEmptyState(bool finishSelfOnEnter, std::string emptyName)
        : EmptyName(std::move(emptyName)), _finishSelfOnEnter(finishSelfOnEnter) {}

    std::string EmptyName = "Empty";

private:
    void OnEnter() override {
        if (_finishSelfOnEnter) Finish();
    }

    bool _finishSelfOnEnter = false;
};

}  // namespace QZ::Vorlund::Core
