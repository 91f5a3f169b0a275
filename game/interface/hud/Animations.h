#pragma once

// Elements that move by themselves.
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "game/Namespace.h"
#include "vorlund-core/game-mode/SimplexGameModeBehaviour.h"

namespace QZ::Game {

/// Blinks from the Ending phase to End, and keeps the colour that it has then.
class ImageEndingBlinkAnimation : public SimplexGameModeBehaviour {
public:
    static void Describe(TypeBuilder<ImageEndingBlinkAnimation> type);

private:
    void OnGameModeEnding(bool) override;
    void OnGameModeEnd(bool) override;

    Ref<Image> _image;
    Color _toColor;
    float _blinkDuration = 0.5f;
    Ref<Tween> _tweener;
};

/// Has an animator show a toggle's state.
class ToggleVisual : public Component {
public:
    static void Describe(TypeBuilder<ToggleVisual> type);

private:
    void WhenStarted() override;
    void OnValueChanged();

    Ref<Animator> _toggleAnimator;
    Ref<Toggle> _toggle;
    std::string _activeStateName = "ToggleActive", _inactiveStateName = "ToggleInactive";
    std::string _activeTriggerName = "DoActive", _inactiveTriggerName = "DoInactive";
};

}  // namespace QZ::Game
