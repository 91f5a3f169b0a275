/*
 * Sets up the control of a panel group on entry and raises the commands that open and close its
 * panels. The group's state lives in bound variables, which change mainly as panels report back,
 * not when a command is raised. With A visible and a request for B that waits, B's key is stored
 * and A is told to close; A's hidden report then empties the visible variable and opens B. Without
 * waiting, B is opened first and A closed after it.
 */
#include "game/interface/panels/PanelGroupControlState.h"

namespace QZ::Game {

void PanelGroupControlState::Describe(TypeBuilder<PanelGroupControlState> type) {
    using Self = PanelGroupControlState;
    // The command fields come in through PanelCommands. The bound variables and the panel set are
    // left out, since OnEnter fills them.
    type.Base<MonoStateComponent>()
        .Base<PanelCommands>()
        .Field("_openRequest", &Self::_openRequest)
        .Field("_openImmediateRequest", &Self::_openImmediateRequest)
        .Field("_closeRequest", &Self::_closeRequest)
        .Field("_closeImmediateRequest", &Self::_closeImmediateRequest)
        .Field("_panelVisibleEvent", &Self::_panelVisibleEvent)
        .Field("_panelHiddenEvent", &Self::_panelHiddenEvent)
        .Field("_panelHidingEvent", &Self::_panelHidingEvent)
        .Field("_panelAppearingEvent", &Self::_panelAppearingEvent)
        .Field("_usePanelKeyGroup", &Self::_usePanelKeyGroup)
        .Field("_panelKeyGroup", &Self::_panelKeyGroup)
        .Field("_groupCVK", &Self::_groupCVK)
        .Field("_initialPanelCVK", &Self::_initialPanelCVK)
        .Field("_visiblePanelCVK", &Self::_visiblePanelCVK)
        .Field("_hidingPanelCVK", &Self::_hidingPanelCVK)
        .Field("_appearingPanelCVK", &Self::_appearingPanelCVK)
        .Field("_waitingNormalOpenPanelCVK", &Self::_waitingNormalOpenPanelCVK)
        .Field("_waitingImmediateOpenPanelCVK", &Self::_waitingImmediateOpenPanelCVK);
}

void PanelGroupControlState::OnEnter() {
    using Self = PanelGroupControlState;
    _group = Bind(_groupCVK);
    _initialPanel = Bind(_initialPanelCVK);
    _visiblePanel = Bind(_visiblePanelCVK);
    _hidingPanel = Bind(_hidingPanelCVK);
    _appearingPanel = Bind(_appearingPanelCVK);
    _waitingNormalOpenPanel = Bind(_waitingNormalOpenPanelCVK);
    _waitingImmediateOpenPanel = Bind(_waitingImmediateOpenPanelCVK);
    // A missing variable has been reported by its lookup; the group then does nothing.
    if (!(_group && _initialPanel && _visiblePanel && _hidingPanel && _appearingPanel &&
          _waitingNormalOpenPanel && _waitingImmediateOpenPanel)) {
        return;
    }
    if (const Key initial = _initialPanel->Value()) {
        // Written by hand because the signals are connected only further down: a report raised
        // during the command below is not heard here, yet a request handled later must already
        // find this panel visible.
        _visiblePanel->SetValue(initial);
        OpenPanelImmediate(initial);
    }
    // Gathered before the requests are connected, as they are checked against this set.
    GatherPanelSet();
    OnSignal(_panelVisibleEvent, &Self::OnPanelVisible);
    OnSignal(_panelHiddenEvent, &Self::OnPanelHidden);
    OnSignal(_panelHidingEvent, &Self::OnPanelHiding);
    OnSignal(_panelAppearingEvent, &Self::OnPanelAppearing);
    OnSignal(_openRequest, &Self::OnRequestPanelOpen);
    OnSignal(_openImmediateRequest, &Self::OnRequestPanelOpenImmediate);
    OnSignal(_closeRequest, &Self::OnRequestPanelClose);
    OnSignal(_closeImmediateRequest, &Self::OnRequestPanelCloseImmediate);
}

// The set is a snapshot taken on entry. In the actor-group case, reports are checked against the
// live group instead, so a panel that joins later has its reports followed while requests for it
// are ignored.
void PanelGroupControlState::GatherPanelSet() {
    if (_usePanelKeyGroup) {
        for (const Key& key : _panelKeyGroup->PanelKeySet()) _panelSet.Add(key);
    } else {
        for (const Ref<IActor>& actor : _group->Value()->Actors())
            _panelSet.Add(GetPanelKey(actor));
    }
}

// This and the next three share one signature, so the request rules can take the normal or the
// immediate variant as a member pointer and run the same steps for both.
void PanelGroupControlState::OpenPanel(const Key& key) {
    _openCommand->Raise({key});
}

void PanelGroupControlState::OpenPanelImmediate(const Key& key) {
    _openImmediateCommand->Raise({key});
}

void PanelGroupControlState::ClosePanel(const Key& key) {
    _closeCommand->Raise({key});
}

void PanelGroupControlState::ClosePanelImmediate(const Key& key) {
    _closeImmediateCommand->Raise({key});
}

Ref<UIPanelKey> PanelGroupControlState::GetPanelKey(const Ref<IActor>& actor) {
    const auto panel = actor.As<PanelActor>();
    return panel ? panel->PanelKey() : nullptr;
}

}  // namespace QZ::Game
