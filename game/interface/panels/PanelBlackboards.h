/*
 * Declares, as rows that pair a key type with a name, the variables that a panel, its opening and
 * closing animation, and a controlled group of panels work with.
 */
#pragma once

#include "game/Namespace.h"
#include "vorlund-core/actors/ActorGroup.h"
#include "vorlund-core/animation/AnimationKeys.h"
#include "vorlund-core/pooling/IGameObjectPoolKeeper.h"
#include "vorlund-core/pooling/assets/PoolableScriptableObject.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

// clang-format off
class UIPanelBlackboard : public RowBlackboard<
    Preset<CanvasGroupCVK, "PanelCanvasGroupCVK">,
    Preset<GameObjectCVK, "PanelMainParentCVK">,
    Imported<IScriptableObjectPoolCVK, "ScriptableObjectPoolCVK">,
    Imported<IGameObjectPoolKeeperCVK, "GameObjectPoolCVK">> {};

// Both clips share one key type, so only the row name tells opening from closing.
class ActivationAnimatedUIPanelVBO : public RowOverrider<
    Preset<KinemixComponentCVK, "KinemixCVK">,
    Preset<ClipTransitionCVK, "OpeningClipCVK">,
    Preset<ClipTransitionCVK, "ClosingClipCVK">> {};

// PanelGroupControlState binds seven variables that correspond to these rows. Each waiting row has
// room for one key, so a later waiting request replaces an earlier one.
class UIPanelGroupControlBlackboard : public RowBlackboard<
    Blank<UIPanelKeyCVK, "VisiblePanelCVK">,
    Blank<UIPanelKeyCVK, "HidingPanelCVK">,
    Blank<UIPanelKeyCVK, "WaitingNormalOpenPanelCVK">,
    Blank<UIPanelKeyCVK, "WaitingImmediateOpenPanelCVK">,
    Blank<UIPanelKeyCVK, "AppearingPanelCVK">,
    Preset<UIPanelKeyCVK, "InitialPanelCVK">,
    Preset<ActorGroupCVK, "GroupPanelsCVK">> {};
// clang-format on

}  // namespace QZ::Game
