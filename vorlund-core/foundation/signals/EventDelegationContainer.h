#pragma once

#include "vorlund-core/foundation/CreatableAsset.h"
#include "vorlund-core/foundation/signals/EventDelegation.h"

namespace QZ::Vorlund::Core {

class BaseEventDelegationContainer : public DataAsset {
public:
    virtual bool IsDelegating() const = 0;
};

/// An asset that owns a delegation, on which starters, participants and observers meet.
template <class... Args>
class EventDelegationContainer : public BaseEventDelegationContainer {
    using Delegation = EventDelegation<Args...>;
    using Delegator = typename Delegation::Delegator;

public:
    static void Describe(TypeBuilder<EventDelegationContainer> type) {
        type.template Base<BaseEventDelegationContainer>();
        if (sizeof...(Args) == 0)
            type.Attribute(CreatableAsset{"Events/Delegation/No Argument", "ED_"});
    }

    bool IsDelegating() const override { return _eventDelegation->IsDelegating(); }
    bool Start(const Args&... argument) { return _eventDelegation->Start(argument...); }
    bool Cancel() { return _eventDelegation->Cancel(); }
    void Register(const Delegator& delegator) { _eventDelegation->Register(delegator); }
    void Unregister(const Delegator& delegator) { _eventDelegation->Unregister(delegator); }
    void UpdateDelegation(const Delegator& delegator, bool value) {
        _eventDelegation->UpdateDelegation(delegator, value);
    }

    /// Observers subscribe to the events of this.
    const Shared<Delegation>& GetEventDelegation() const { return _eventDelegation; }
    void SetEventDelegation(const Shared<Delegation>& eventDelegation) {
        if (IsDelegating())
            return Log::Error("You've tried to override a running event delegation reference");
        _eventDelegation = eventDelegation;
    }

private:
    Shared<Delegation> _eventDelegation = MakeShared<Delegation>();
};

/// A participant for a component to embed: it turns the notifications into events.
template <class... Args>
class GeneralEventDelegator : public Tracked, public IEventDelegator<Args...> {
public:
    static void Describe(TypeBuilder<GeneralEventDelegator> type) {
        type.Field("_eventDelegation", &GeneralEventDelegator::_eventDelegation)
            .Shorthand("_eventDelegation");
    }

    void Register() { _eventDelegation->Register(this); }
    void Unregister() { _eventDelegation->Unregister(this); }
    void UpdateDelegation(bool value) { _eventDelegation->UpdateDelegation(this, value); }

    void OnDelegationBegin(const Shared<ArgVar<Args>>&... box) override {
        onDelegationBegin.Raise(box->value...);
    }
    void OnDelegationCompleted(const Shared<ArgVar<Args>>&... box) override {
        onDelegationCompleted.Raise(box->value...);
    }
    void OnDelegationCancelled(const Shared<ArgVar<Args>>&... box) override {
        onDelegationCancelled.Raise(box->value...);
    }

    Event<Args...> onDelegationBegin, onDelegationCompleted, onDelegationCancelled;

private:
    Ref<EventDelegationContainer<Args...>> _eventDelegation;
};

}  // namespace QZ::Vorlund::Core
