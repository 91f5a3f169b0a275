#pragma once

#include "game/interface/InterfaceActor.h"

namespace QZ::Game {

class IAppearableActor {
public:
    virtual ~IAppearableActor() = default;

    virtual void Show() = 0;
    virtual void ImmediateShow() = 0;
    virtual void Hide() = 0;
    virtual void ImmediateHide() = 0;
};

/// A page of the interface. It goes from hidden through showing to visible, and back through
/// hiding, as those states finish; an immediate state takes the place of either passage.
class PanelActor : public InterfaceActor, public IAppearableActor {
public:
    static void Describe(TypeBuilder<PanelActor> type);

    const Ref<UIPanelKey>& PanelKey() const { return _panelKey; }

    /// These four do nothing when the panel is there already.
    void Show() override;
    void ImmediateShow() override;
    void Hide() override;
    void ImmediateHide() override;
    void Begin() override;
    void Stop() override;

protected:
    using Owner = const Ref<IMainBehaviour>&;

    virtual void OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>& bindings);
    /// True to show, or to hide, without being told.
    virtual bool OnEvaluateBegin() { return false; }
    virtual bool OnEvaluateStop() { return false; }
    virtual bool OnEvaluateImmediateBegin() { return false; }
    virtual bool OnEvaluateImmediateStop() { return false; }
    /// Each gets the state that is left, and the next.
    virtual void OnTransitionToBeginning(Owner, const StateRef&, const StateRef&) {}
    virtual void OnTransitionToStopping(Owner, const StateRef&, const StateRef&) {}
    virtual void OnTransitionToImmediateBeginning(Owner, const StateRef&, const StateRef&) {}
    virtual void OnTransitionToImmediateStopping(Owner, const StateRef&, const StateRef&) {}

private:
    std::vector<ActorStateBinding> PrepareBindings(const Ref<IScriptableObjectPool>& pool) override;
    bool IsIn(const StateField& field) const;
    void AnnounceAndForce(const StateField& field);
    void SetBeginning();
    void SetStopping();
    void WatchVisibleArrival(const StateRef& from, const StateRef& to,
                             const Ref<IActorStateTransition>&);
    void WatchHiddenArrival(const StateRef& from, const StateRef& to,
                            const Ref<IActorStateTransition>&);
    /// Whether it was watching.
    bool StopWatchingVisible();
    bool StopWatchingHidden();

    Ref<UIPanelKey> _panelKey;
    StateField _hiddenState, _showingState, _hidingState, _visibleState;
    StateField _immediateHidingState, _immediateShowingState;
    // A finished panel keeps them, and their watchers: initialized again, it reports where it
    // arrives.
    bool _isTrackingForActiveAfterBeginning = false;
    bool _isTrackingForInactiveAfterStopping = false;
};

}  // namespace QZ::Game
