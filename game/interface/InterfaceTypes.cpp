/*
 * Adds the interface's types, from actors and blackboards to HUD elements and panel states, to the
 * registry that the caller passes in.
 */
#include "game/interface/InterfaceTypes.h"

#include "engine/animation/KinemixComponent.h"
#include "engine/animation/Transitions.h"
#include "game/interface/InterfaceActor.h"
#include "game/interface/ZyrelstormLevelBlackboard.h"
#include "game/interface/hud/Animations.h"
#include "game/interface/hud/Bars.h"
#include "game/interface/hud/Texts.h"
#include "game/interface/panels/InterfaceStart.h"
#include "game/interface/panels/PanelActor.h"
#include "game/interface/panels/PanelBlackboards.h"
#include "game/interface/panels/PanelGroupControlState.h"
#include "game/interface/panels/PanelGroups.h"
#include "game/interface/panels/PanelSignalStates.h"
#include "game/interface/panels/PanelStates.h"

namespace QZ::Game {

void RegisterInterfaceTypes(TypeRegistry& types) {
    // `InterfaceActor` is added although it is abstract: `PrepareBindings` is pure virtual, so an
    // object of it needs a derived class.
    types.Add<InterfaceActor, ZyrelstormLevelBlackboard>();
    types.Add<ImageEndingBlinkAnimation, ToggleVisual>();
    types.Add<GameModeActorValueSliderDisplay, TypeActorPercentageDisplayer>();
    // The enum nested in the display is added as a type of its own, since the display's `_mode`
    // field has that type.
    types.Add<GameModeActorValueSliderDisplay::Mode>();
    // Their bases, `GameModeBlackboardText` and `GraphBlackboardText`, are abstract and not added
    // here; each text names its base in its `Describe`.
    types.Add<GameModeBlackboardValueText, GameModeBlackboardIntText,
              GlobalBlackboardVariableTextDisplayer, IndexVariableTextDisplayer>();
    // `BeginningPlayerState` differs from the two states before it: they are components, while it
    // is described as a creatable asset.
    types.Add<PanelGroupControlActor, BeginUIState, AppearableGroupControlState,
              BeginningPlayerState>();
    types.Add<PanelActor>();
    types.Add<UIPanelBlackboard, ActivationAnimatedUIPanelVBO, UIPanelGroupControlBlackboard>();
    types.Add<PanelGroupControlState, PanelActorGroup, PanelKeyGroup, PanelGroupRefresher>();
    types.Add<PanelCommandHandlerState, PanelEventSenderState, PanelEventSignalContainerCVK>();
    types.Add<InitializeAnimatedPanelMockState, ImmediatePanelState, ImmediateBeginPanelMockState,
              ImmediateStopPanelMockState, ActivationCanvasGroupState>();
}

}  // namespace QZ::Game
