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
    Replace(request, _openCommand, _waitingNormalOpenPanel);
}

void PanelGroupControlState::OnRequestPanelOpenImmediate(const PanelRequestArg& request) {
    if (_panelSet.Contains(request.PanelKey) && ObjectionToOpening(request.PanelKey).empty()) {
        Replace(request, _openImmediateCommand, _waitingImmediateOpenPanel);
    }
}

void PanelGroupControlState::OnRequestPanelClose(const PanelRequestArg& request) {
    if (MayClose(request.PanelKey)) _closeCommand->Raise({request.PanelKey});
}

void PanelGroupControlState::OnRequestPanelCloseImmediate(const PanelRequestArg& request) {
    if (MayClose(request.PanelKey)) _closeImmediateCommand->Raise({request.PanelKey});
}

std::string PanelGroupControlState::ObjectionToOpening(const Key& key) const {
    if (_appearingPanel->Value() == key) return "Already opening ";
    if (_visiblePanel->Value() == key) return "Already opened ";
    if (_hidingPanel->Value() != key) return {};
    return "Open Requested Panel is hiding at the moment this is not allowed for now ";
}

void PanelGroupControlState::Replace(const PanelRequestArg& request, const Command& open,
                                     const Var<Key>& waiting) {
    // Read first: a panel that opens at once is the visible one by the time its command returns.
    const Key old = _visiblePanel->Value();
    if (old && request.WaitForOtherPanelDisappear) {
        waiting->SetValue(request.PanelKey);
    } else {
        open->Raise({request.PanelKey});
    }
    if (old)
        (request.OtherClosesImmediately ? _closeImmediateCommand : _closeCommand)->Raise({old});
}

bool PanelGroupControlState::MayClose(const Key& key) const {
    return _panelSet.Contains(key) && key == _visiblePanel->Value() &&
           key != _hidingPanel->Value() && key != _appearingPanel->Value();
}

void PanelGroupControlState::OnPanelAppearing(const PanelEventArg& report) {
    if (IsMember(report)) _appearingPanel->SetValue(report.PanelKey);
}

void PanelGroupControlState::OnPanelVisible(const PanelEventArg& report) {
    if (!IsExpected(report, _appearingPanel, "VISIBLE")) return;
    _visiblePanel->SetValue(report.PanelKey);
    _appearingPanel->SetValue({});
}

void PanelGroupControlState::OnPanelHiding(const PanelEventArg& report) {
    if (IsMember(report)) _hidingPanel->SetValue(report.PanelKey);
}

void PanelGroupControlState::OnPanelHidden(const PanelEventArg& report) {
    if (!IsExpected(report, _hidingPanel, "HIDDEN")) return;
    // Cleared even when another panel has become the visible one first: a hidden panel that kept
    // its place here would have every later request to open it refused as still hiding.
    _hidingPanel->SetValue({});
    if (_visiblePanel->Value() != report.PanelKey) return;
    _visiblePanel->SetValue({});

    const auto release = [](const Var<Key>& waiting, const Command& open) {
        if (const Key key = waiting->Value()) {
            open->Raise({key});
            waiting->SetValue({});
        }
    };
    release(_waitingNormalOpenPanel, _openCommand);
    release(_waitingImmediateOpenPanel, _openImmediateCommand);
}

bool PanelGroupControlState::IsMember(const PanelEventArg& report) const {
    return _usePanelKeyGroup ? _panelKeyGroup->ContainsKey(report.PanelKey)
                             : _group->Value()->ContainsActor(report.Actor);
}

bool PanelGroupControlState::IsExpected(const PanelEventArg& report, const Var<Key>& awaited,
                                        const char* what) const {
    if (!IsMember(report)) return false;
    if (awaited->Value() == report.PanelKey) return true;
    Log::Info(fmt::format("This panel wasn't expected to become {} by this , {} key = {} WTF???",
                          what, ToString(), KeyLabel(report.PanelKey)));
    return false;
}

}  // namespace QZ::Game
