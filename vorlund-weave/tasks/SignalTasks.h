/*
 * Declares tasks that let a graph fire signals, start delegations and wait for their events. The
 * two actions do their work in a single execution. The conditions turn a momentary event into a
 * state that can be polled: the base class owns the flag and the subscriptions, and a subclass
 * only names the event to latch on.
 */
#pragma once

#include "engine/graph/Tasks.h"
#include "vorlund-core/foundation/signals/EventDelegationContainer.h"
#include "vorlund-core/foundation/signals/EventSignalContainer.h"
#include "vorlund-weave/Namespace.h"

namespace QZ::Vorlund::Weave {

class RaiseEventSignalAction : public ActionTask {
public:
    static void Describe(TypeBuilder<RaiseEventSignalAction> type);
    std::string Info() const override;

    Parameter<Ref<EventSignalContainer<>>> _eventSignal;

private:
    void OnExecute() override;
};

/// Succeeds even when the delegation refuses.
class StartEventDelegationAction : public ActionTask {
public:
    static void Describe(TypeBuilder<StartEventDelegationAction> type);
    std::string Info() const override;

    Parameter<Ref<EventDelegationContainer<>>> _eventDelegation;

private:
    void OnExecute() override;
};

/// True from the moment that something has happened until it is enabled anew.
class LatchingCondition : public ConditionTask {
public:
    // Final, like the two below, so that a subclass cannot upset the order of reset, subscribe and
    // clear.
    void OnEnable() final;
    // Leaves the flag as it is, so a check after disabling still gives the last answer.
    void OnDisable() final { _subscriptions.Clear(); }
    bool OnCheck() const final { return _hasHappened; }

protected:
    // Called at each enabling. An implementation has to add latch to the given subscriptions,
    // since OnDisable clears nothing else.
    virtual void Subscribe(Subscriptions& subscriptions, const Listener<>& latch) = 0;

private:
    // Further events change nothing, so how many there were is lost.
    void Latch() { _hasHappened = true; }

    Subscriptions _subscriptions;
    bool _hasHappened = false;
};

class EventSignalCondition : public LatchingCondition {
public:
    static void Describe(TypeBuilder<EventSignalCondition> type);
    std::string Info() const override;

    Parameter<Ref<EventSignalContainer<>>> _eventSignal;

private:
    void Subscribe(Subscriptions& subscriptions, const Listener<>& latch) override;
};

class EventDelegationCompleteCondition : public LatchingCondition {
public:
    static void Describe(TypeBuilder<EventDelegationCompleteCondition> type);
    std::string Info() const override;

    Parameter<Ref<EventDelegationContainer<>>> _eventDelegation;

private:
    void Subscribe(Subscriptions& subscriptions, const Listener<>& latch) override;
};

class EventDelegationCancelledCondition : public LatchingCondition {
public:
    static void Describe(TypeBuilder<EventDelegationCancelledCondition> type);
    std::string Info() const override;

    Parameter<Ref<EventDelegationContainer<>>> _eventDelegation;

private:
    void Subscribe(Subscriptions& subscriptions, const Listener<>& latch) override;
};

}  // namespace QZ::Vorlund::Weave
