#pragma once

// A panel's side of the signals: it obeys commands, and reports where it has got to.
#include "game/interface/panels/PanelActor.h"
#include "vorlund-core/foundation/signals/PanelSignals.h"

namespace QZ::Game {

class PanelEventSignalContainerCVK : public CustomVariableKey<Ref<PanelEventSignalContainer>> {};

/// The four command signals. A class names this among its bases.
struct PanelCommands {
    static void Describe(TypeBuilder<PanelCommands> type);

    Ref<PanelCommandSignalContainer> _openCommand, _openImmediateCommand;
    Ref<PanelCommandSignalContainer> _closeCommand, _closeImmediateCommand;
};

/// Carries out the commands that name its panel, for as long as it is entered.
class PanelCommandHandlerState : public MonoStateComponent, public PanelCommands {
public:
    static void Describe(TypeBuilder<PanelCommandHandlerState> type);

    Ref<UIPanelKey> PanelKey() const { return _panelActor->PanelKey(); }

private:
    void OnEnter() override;
    template <auto Operation>
    void Obey(const PanelCommandArg& command);

    Ref<PanelActor> _panelActor;
};

/// Raises a signal as it is entered, and another as it is exited. Either may be left out.
class PanelEventSenderState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<PanelEventSenderState> type);

    /// Empty unless its actor is a panel.
    Ref<UIPanelKey> PanelKey() const;

private:
    void OnEnter() override { Send(_enterEvent); }
    void OnExit() override { Send(_exitEvent); }
    void Send(const Ref<PanelEventSignalContainer>& signal) const;

    Ref<PanelEventSignalContainer> _enterEvent, _exitEvent;
};

}  // namespace QZ::Game
