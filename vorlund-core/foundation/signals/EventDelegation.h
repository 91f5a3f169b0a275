#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// The start argument of a delegation, which its participants may change. Each start makes a new
/// one, so a box kept from one run keeps its value.
template <class T1>
struct ArgVar {
    T1 value;
};

/// A participant of a delegation.
template <class... Args>
class IEventDelegator {
public:
    virtual ~IEventDelegator() = default;
    virtual void OnDelegationBegin(const Shared<ArgVar<Args>>&... argument) = 0;
    virtual void OnDelegationCompleted(const Shared<ArgVar<Args>>&... argument) = 0;
    virtual void OnDelegationCancelled(const Shared<ArgVar<Args>>&... argument) = 0;
};

class IBaseEventDelegation {
public:
    virtual ~IBaseEventDelegation() = default;
    virtual bool IsDelegating() const = 0;
};

/// The event that ends every run, started or cancelled. The generic twin names it in the past.
template <class... Args>
struct FinalizeEvent {
    Event<Args...>& AnyFinal() { return onAnyFinalized; }

    Event<Args...> onAnyFinalized;
};
template <>
struct FinalizeEvent<> {
    Event<>& AnyFinal() { return onAnyFinalize; }

    Event<> onAnyFinalize;
};

template <class... Args>
class IEventDelegation : public IBaseEventDelegation, public FinalizeEvent<Args...> {
public:
    using Delegator = Ref<IEventDelegator<Args...>>;

    virtual void Register(const Delegator& delegator) = 0;
    virtual void Unregister(const Delegator& delegator) = 0;
    virtual void UpdateDelegation(const Delegator& delegator, bool isDelegatorFinished) = 0;
    virtual bool Start(const Args&... argument) = 0;
    virtual bool Cancel() = 0;

    Event<Args...> onStart, onComplete, onCanceled;
};

/// A join: started by one party, and complete once every participant has reported finished.
/// Participants may register, unregister and report from inside a notification.
template <class... Args>
class EventDelegation : public Tracked, public IEventDelegation<Args...> {
    using Participant = IEventDelegator<Args...>;

public:
    using Delegator = Ref<Participant>;

    bool IsDelegating() const override { return _isDelegating; }
    /// Throws `std::invalid_argument` for a participant that is registered already.
    void Register(const Delegator& delegator) override {
        _delegatorDictionary.Add(delegator, false);
    }
    void Unregister(const Delegator& delegator) override { _delegatorDictionary.Remove(delegator); }

    bool Start(const Args&... argument) override {
        if (_isDelegating) {
            return Refuse(
                "This delegation is already running, cancel it or use it when you know it "
                "finished, this should never happen!");
        }
        _isDelegating = true;
        _delegationArg1 = {MakeShared<ArgVar<Args>>(argument)...};
        Notify(&Participant::OnDelegationBegin);
        Raise(this->onStart);
        // One might expect the run to be weighed here whatever became of it, but a run that ended
        // during its beginning, cancelled or already complete, is not completed a second time.
        if (_isDelegating && EvaluateDelegation()) Complete();
        return true;
    }

    void UpdateDelegation(const Delegator& delegator, bool isDelegatorFinished) override {
        if (!_isDelegating) {
            Refuse(
                "This delegation is not running, you cannot update it! This should never happen!");
            return;
        }
        _delegatorDictionary[delegator] = isDelegatorFinished;
        if (EvaluateDelegation()) Complete();
    }

    bool Cancel() override {
        if (!_isDelegating) {
            return Refuse(
                "This delegation is not running, start it then you can cancel a delegation, this "
                "should never happen!");
        }
        End(&Participant::OnDelegationCancelled, this->onCanceled);
        return true;
    }

    /// One would expect every registered participant to be waited for and told, but one that has
    /// been destroyed can neither hear nor report: it is passed over, so the run can still end.
    bool EvaluateDelegation() const {
        return std::ranges::all_of(_delegatorDictionary,
                                   [](const auto& entry) { return entry.second || !entry.first; });
    }

private:
    using Notification = void (Participant::*)(const Shared<ArgVar<Args>>&...);

    static bool Refuse(const char* message) {
        Log::Error(message);
        return false;
    }
    void Notify(Notification notification) {
        for (const auto& entry : OrderedMap(_delegatorDictionary)) {
            if (!entry.first) continue;  // Destroyed: see `EvaluateDelegation`.
            std::apply([&](auto&... box) { (*entry.first.*notification)(box...); },
                       _delegationArg1);
        }
    }
    void Raise(const Event<Args...>& event) {
        std::apply([&](auto&... box) { event.Raise(box->value...); }, _delegationArg1);
    }
    void Complete() { End(&Participant::OnDelegationCompleted, this->onComplete); }
    void End(Notification notification, const Event<Args...>& outcome) {
        _isDelegating = false;
        Notify(notification);
        for (auto& entry : _delegatorDictionary) entry.second = false;
        Raise(outcome);
        Raise(this->AnyFinal());
    }

    OrderedMap<Delegator, bool> _delegatorDictionary;
    bool _isDelegating = false;
    std::tuple<Shared<ArgVar<Args>>...> _delegationArg1;
};

}  // namespace QZ::Vorlund::Core
