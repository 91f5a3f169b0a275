// What a group does on each request and each report.
#include "game/interface/panels/PanelGroupControlState.h"

namespace QZ::Game {

namespace {

std::string KeyLabel(const Ref<UIPanelKey>& key) {
    return key ? key->ToString() : "null";
}

}  // namespace

void PanelGroupControlState::OnRequestPanelOpen(const PanelRequestArg& request) {
    if (!_panelSet.Contains(request.PanelKey)) return;
    const std::string objection = ObjectionToOpening(request.PanelKey);
    if (!objection.empty()) return Log::Info(objection + KeyLabel(request.PanelKey));
    Replace(request, &PanelGroupControlState::OpenPanel, _waitingNormalOpenPanel);
}

void PanelGroupControlState::OnRequestPanelOpenImmediate(const PanelRequestArg& request) {
    if (_panelSet.Contains(request.PanelKey) && ObjectionToOpening(request.PanelKey).empty()) {
        Replace(request, &PanelGroupControlState::OpenPanelImmediate, _waitingImmediateOpenPanel);
    }
}

void PanelGroupControlState::OnRequestPanelClose(const PanelRequestArg& request) {
    if (MayClose(request.PanelKey)) ClosePanel(_visiblePanel->Value());
}

void PanelGroupControlState::OnRequestPanelCloseImmediate(const PanelRequestArg& request) {
    if (MayClose(request.PanelKey)) ClosePanelImmediate(_visiblePanel->Value());
}

std::string PanelGroupControlState::ObjectionToOpening(const Key& key) const {
    if (_appearingPanel->Value() == key) return "Already opening ";
    if (_visiblePanel->Value() == key) return "Already opened ";
    if (_hidingPanel->Value() != key) return {};
    return "Open Requested Panel is hiding at the moment this is not allowed for now ";
}

void PanelGroupControlState::Replace(const PanelRequestArg& request, const Command& open,
                                     const Var<Key>& waiting) {
    // One might expect the visible panel to be read when it is closed. A panel that opens at once
    // is the visible one by the time its command returns, and it would be closed in its place.
    const Key old = _visiblePanel->Value();
    if (old && request.WaitForOtherPanelDisappear) {
        waiting->SetValue(request.PanelKey);
    } else {
        (this->*open)(request.PanelKey);
    }
    if (old) request.OtherClosesImmediately ? ClosePanelImmediate(old) : ClosePanel(old);
}

bool PanelGroupControlState::MayClose(const Key& key) const {
    return _panelSet.Contains(key) && key == _visiblePanel->Value() &&
           key != _hidingPanel->Value() && key != _appearingPanel->Value();
}

void PanelGroupControlState::OnPanelAppearing(const PanelEventArg& report) {
    if (IsMember(report)) _appearingPanel->SetValue(report.PanelKey);
}

void PanelGroupControlState::OnPanelVisible(const PanelEventArg& report) {
    if (!IsExpected(report, _appearingPanel,
                    "This panel wasn't expected to become VISIBLE by this , "))
        return;
    _visiblePanel->SetValue(report.PanelKey);
    _appearingPanel->SetValue({});
}

void PanelGroupControlState::OnPanelHiding(const PanelEventArg& report) {
    if (IsMember(report)) _hidingPanel->SetValue(report.PanelKey);
}

void PanelGroupControlState::OnPanelHidden(const PanelEventArg& report) {
    if (!IsExpected(report, _hidingPanel, "This panel wasn't expected to become HIDDEN by this , "))
        return;
    // Cleared even when another panel has become the visible one first: a hidden panel that kept
    // its place here would have every later request to open it refused as still hiding.
    _hidingPanel->SetValue({});
    if (_visiblePanel->Value() != report.PanelKey) return;
    _visiblePanel->SetValue({});

    const auto release = [this](const Var<Key>& waiting, Command open) {
        if (const Key key = waiting->Value()) {
            (this->*open)(key);
            waiting->SetValue({});
        }
    };
    release(_waitingNormalOpenPanel, &PanelGroupControlState::OpenPanel);
    release(_waitingImmediateOpenPanel, &PanelGroupControlState::OpenPanelImmediate);
}

bool PanelGroupControlState::IsMember(const PanelEventArg& report) const {
    return _usePanelKeyGroup ? _panelKeyGroup->ContainsKey(report.PanelKey)
                             : _group->Value()->ContainsActor(report.Actor);
}

bool PanelGroupControlState::IsExpected(const PanelEventArg& report, const Var<Key>& awaited,
                                        const char* complaint) const {
    if (!IsMember(report)) return false;
    if (awaited->Value() == report.PanelKey) return true;
    Log::Info(complaint + ToString() + " key = " + KeyLabel(report.PanelKey) + " WTF???");
    return false;
}

}  // namespace QZ::Game
