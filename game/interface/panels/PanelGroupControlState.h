#pragma once

#include "game/interface/panels/PanelGroups.h"
#include "game/interface/panels/PanelSignalStates.h"

namespace QZ::Game {

/// Keeps one panel of a group visible: it turns requests into commands, and follows the panels'
/// reports. What it knows is in its actor's blackboard, for others to read.
class PanelGroupControlState : public MonoStateComponent, public PanelCommands {
public:
    static void Describe(TypeBuilder<PanelGroupControlState> type);

    bool UsePanelKeyGroup() const { return _usePanelKeyGroup; }

    /// Each raises its command for the panel of that key.
    void OpenPanel(const Ref<UIPanelKey>& key);
    void OpenPanelImmediate(const Ref<UIPanelKey>& key);
    void ClosePanel(const Ref<UIPanelKey>& key);
    void ClosePanelImmediate(const Ref<UIPanelKey>& key);

private:
    using Key = Ref<UIPanelKey>;
    using Command = void (PanelGroupControlState::*)(const Key&);

    void OnEnter() override;
    void GatherPanelSet();
    static Key GetPanelKey(const Ref<IActor>& actor);

    void OnRequestPanelOpen(const PanelRequestArg& request);
    void OnRequestPanelOpenImmediate(const PanelRequestArg& request);
    void OnRequestPanelClose(const PanelRequestArg& request);
    void OnRequestPanelCloseImmediate(const PanelRequestArg& request);
    /// What to say to a request for a panel that cannot be opened now; empty when it can.
    std::string ObjectionToOpening(const Key& key) const;
    void Replace(const PanelRequestArg& request, const Command& open, const Var<Key>& waiting);
    bool MayClose(const Key& key) const;

    void OnPanelAppearing(const PanelEventArg& report);
    void OnPanelVisible(const PanelEventArg& report);
    void OnPanelHiding(const PanelEventArg& report);
    void OnPanelHidden(const PanelEventArg& report);
    bool IsMember(const PanelEventArg& report) const;
    bool IsExpected(const PanelEventArg& report, const Var<Key>& awaited,
                    const char* complaint) const;

    Ref<PanelRequestSignalContainer> _openRequest, _openImmediateRequest;
    Ref<PanelRequestSignalContainer> _closeRequest, _closeImmediateRequest;
    Ref<PanelEventSignalContainer> _panelVisibleEvent, _panelHiddenEvent;
    Ref<PanelEventSignalContainer> _panelHidingEvent, _panelAppearingEvent;
    bool _usePanelKeyGroup = false;
    Ref<PanelKeyGroup> _panelKeyGroup;
    Ref<ActorGroupCVK> _groupCVK;
    Ref<UIPanelKeyCVK> _initialPanelCVK, _visiblePanelCVK, _hidingPanelCVK, _appearingPanelCVK;
    Ref<UIPanelKeyCVK> _waitingNormalOpenPanelCVK, _waitingImmediateOpenPanelCVK;

    Var<Ref<ActorGroup>> _group;
    Var<Key> _initialPanel, _visiblePanel, _hidingPanel, _appearingPanel;
    Var<Key> _waitingNormalOpenPanel, _waitingImmediateOpenPanel;
    OrderedSet<Key> _panelSet;
};

}  // namespace QZ::Game
