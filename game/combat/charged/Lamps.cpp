/*
 * Switches lamps between an opened and a closed look, singly or as a timed sequence. Open, Close,
 * the start and the action keys all go through ZyrelLamp::Show, which also records the flag that
 * the sequence counts at its entry. The sequence then changes one lamp per timer period until all
 * are in the wanted state.
 */
#include "game/combat/charged/Lamps.h"

namespace QZ::Game {

void ZyrelLamp::Describe(TypeBuilder<ZyrelLamp> type) {
    type.Base<Component>()
        .Field("_lampRenderer", &ZyrelLamp::_lampRenderer)
        .Field("_materialIndex", &ZyrelLamp::_materialIndex)
        .Field("_openedMaterial", &ZyrelLamp::_openedMaterial)
        .Field("_closedMaterial", &ZyrelLamp::_closedMaterial)
        .Field("_lightObject", &ZyrelLamp::_lightObject)
        .Field("_lampOpenAK", &ZyrelLamp::_lampOpenAK)
        .Field("_lampCloseAK", &ZyrelLamp::_lampCloseAK)
        .Field("_startOpened", &ZyrelLamp::_startOpened)
        .Method("Open", &ZyrelLamp::Open)
        .Method("Close", &ZyrelLamp::Close);
}

void ZyrelLamp::Invoke(const Ref<ActionKey<>>& key) {
    // Keys other than these two are ignored. If both fields hold the same key, the lamp opens.
    if (key == _lampOpenAK || key == _lampCloseAK) Show(key == _lampOpenAK);
}

void ZyrelLamp::Show(bool opened) {
    _lampRenderer->SetMaterialAt(_materialIndex, opened ? _openedMaterial : _closedMaterial);
    if (_lightObject) _lightObject->SetActive(opened);
    _isLampOpened = opened;
}

void ZyrelLampSwitchSequenceState::Describe(TypeBuilder<ZyrelLampSwitchSequenceState> type) {
    type.Base<MonoStateComponent>()
        .Field("_lampParentCVK", &ZyrelLampSwitchSequenceState::_lampParentCVK)
        .Field("_isSwitchOn", &ZyrelLampSwitchSequenceState::_isSwitchOn)
        .Field("_perSwitchTimer", &ZyrelLampSwitchSequenceState::_perSwitchTimer);
}

void ZyrelLampSwitchSequenceState::OnEnter() {
    _lamps = Bind(_lampParentCVK)->Value()->GetComponentsInChildren<ZyrelLamp>();
    // Starting from the lamps already open lets the sequence carry on from a partly lit row: with
    // one of three open, switching on begins at index 1.
    _switchOnLampCount =
        std::ranges::count_if(_lamps, [](const auto& lamp) { return lamp->IsLampOpened(); });
    // Covers a row that needs no change, including an empty one, before any lamp is indexed.
    FinishIfDone();
    OnUpdate(&ZyrelLampSwitchSequenceState::Tick);
}

void ZyrelLampSwitchSequenceState::Tick() {
    // The update is registered even when entry has finished the state, and a tick then would index
    // outside the list.
    if (IsFinished()) return;
    _perSwitchTimer.Tick();
    if (!_perSwitchTimer.IsFinished()) return;
    _perSwitchTimer.Reset();
    // The count is both the number of open lamps and the index of the next to open, hence the
    // increment after use and the decrement before it. With three lamps, opening goes from index 0
    // to 2 and closing from 2 to 0.
    _isSwitchOn ? _lamps[_switchOnLampCount++]->Open() : _lamps[--_switchOnLampCount]->Close();
    FinishIfDone();
}

void ZyrelLampSwitchSequenceState::FinishIfDone() {
    if (_switchOnLampCount == (_isSwitchOn ? _lamps.size() : 0)) Finish();
}

}  // namespace QZ::Game
