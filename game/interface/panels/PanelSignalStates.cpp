/*
 * Connects a panel to the command and event signals. A command handler subscribes on entry and
 * calls the matching PanelActor method when a command carries its panel's key; an event sender
 * raises its signals on entry and exit, which a group control uses to follow the panel.
 */
#include "game/interface/panels/PanelSignalStates.h"

namespace QZ::Game {

void PanelCommands::Describe(TypeBuilder<PanelCommands> type) {
    type.Field("_openCommand", &PanelCommands::_openCommand)
        .Field("_openImmediateCommand", &PanelCommands::_openImmediateCommand)
        .Field("_closeCommand", &PanelCommands::_closeCommand)
        .Field("_closeImmediateCommand", &PanelCommands::_closeImmediateCommand);
}

void PanelCommandHandlerState::Describe(TypeBuilder<PanelCommandHandlerState> type) {
    type.Base<MonoStateComponent>().Base<PanelCommands>();
}

// The operation is a template argument, so each command gets its own handler from one body. A
// command reaches the handlers of other panels too, hence the key comparison.
template <auto Operation>
void PanelCommandHandlerState::Obey(const PanelCommandArg& command) {
    if (command.PanelKey == PanelKey()) ((*_panelActor).*Operation)();
}

void PanelCommandHandlerState::OnEnter() {
    _panelActor = GetActor().As<PanelActor>();
    // Must precede the subscriptions: Obey reads the key through _panelActor, which would be null
    // here.
    if (!_panelActor) return Log::Error("Only a PanelActor can obey panel commands", this);
    using Self = PanelCommandHandlerState;
    OnSignal(_openCommand, &Self::Obey<&PanelActor::Show>);
    OnSignal(_openImmediateCommand, &Self::Obey<&PanelActor::ImmediateShow>);
    OnSignal(_closeCommand, &Self::Obey<&PanelActor::Hide>);
    OnSignal(_closeImmediateCommand, &Self::Obey<&PanelActor::ImmediateHide>);
}

void PanelEventSenderState::Describe(TypeBuilder<PanelEventSenderState> type) {
    type.Base<MonoStateComponent>()
        .Field("_enterEvent", &PanelEventSenderState::_enterEvent)
        .Field("_exitEvent", &PanelEventSenderState::_exitEvent);
}

Ref<UIPanelKey> PanelEventSenderState::PanelKey() const {
    const auto panel = GetActor().As<PanelActor>();
    return panel ? panel->PanelKey() : nullptr;
}

void PanelEventSenderState::Send(const Ref<PanelEventSignalContainer>& signal) const {
    // Both actor and key are sent because a group control checks membership by actor or by key,
    // depending on its setup.
    if (signal) signal->Raise({GetActor().As<Actor>(), PanelKey()});
}

}  // namespace QZ::Game
