#pragma once

#include "vorlund-core/actors/FrameEvents.h"
#include "vorlund-core/actors/IMainBehaviour.h"
#include "vorlund-core/behaviours/IBehaviourEventKeepers.h"

namespace QZ::Vorlund::Core {

/// The main component of an object that is no actor. It passes action keys on to its receivers.
class MainBehaviour : public SceneMemberComponent,
                      public virtual IMainBehaviour,
                      public IUpdateBehaviour,
                      public IFixedUpdateBehaviour,
                      public ILateUpdateBehaviour,
                      public virtual IActionKeyInvokable<>,
                      public IBehaviourEventSignalKeeper<Ref<MainBehaviour>>,
                      public IBehaviourEventDelegationKeeper<Ref<MainBehaviour>> {
public:
    using EventKey = Ref<BehaviourEventKey<Ref<MainBehaviour>>>;

    static void Describe(TypeBuilder<MainBehaviour> type);

    bool CanDebug() const override { return _canDebug; }
    void Invoke(const Ref<ActionKey<>>& key) override;

    Shared<EventSignal<Ref<MainBehaviour>>> GetEventSignal(const EventKey&) override { return {}; }
    Shared<EventDelegation<Ref<MainBehaviour>>> GetEventDelegation(const EventKey&) override {
        return {};
    }

    /// Unless a subclass offers them, each logs an error and gives an event that nothing raises.
    Event<>& onUpdate() override { return NotOverridden(); }
    Event<>& onFixedUpdate() override { return NotOverridden(); }
    Event<>& onLateUpdate() override { return NotOverridden(); }

protected:
    /// Runs once, at creation or else when first enabled.
    virtual void OnRetrieveHierarchyReferences() {}

    void WhenCreated() override { RetrieveHierarchyReferences(); }
    void WhenEnabled() override { RetrieveHierarchyReferences(); }
    /// A key passed round a ring of receivers would never stop, so such a ring fails the load.
    void CheckContent(ValueReader& reader) override;

private:
    void RetrieveHierarchyReferences();
    bool PassesTo(const MainBehaviour& target, std::vector<const MainBehaviour*>& seen) const;
    Event<>& NotOverridden();

    std::vector<Ref<IActionKeyInvokable<>>> _actionKeyInvokableList;
    bool _canDebug = false;
    bool _retrievedHierarchyReferences = false;
    Event<> _unraised;
};

}  // namespace QZ::Vorlund::Core
