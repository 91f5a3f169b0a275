#pragma once

// Bars that follow an actor's values.
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "game/Namespace.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/blackboards/BlackboardKey.h"
#include "vorlund-core/game-mode/SimplexGameModeBehaviour.h"
#include "vorlund-core/registries/ModelRegistries.h"

namespace QZ::Game {

/// Shows where a value stands between its bounds, from the Start phase to Finalize. Equal bounds
/// show as empty.
class GameModeActorValueSliderDisplay : public SimplexGameModeBehaviour {
public:
    enum class Mode { Slider, ImageFill, CanvasGroup };

    static void Describe(TypeBuilder<GameModeActorValueSliderDisplay> type);

    bool UseGlobalBlackboard() const { return _useGlobalBlackboard; }
    bool LerpToValue() const { return _lerpToValue; }
    bool IsSlider() const { return _mode == Mode::Slider; }
    bool IsImageFill() const { return _mode == Mode::ImageFill; }
    bool IsCanvasGroup() const { return _mode == Mode::CanvasGroup; }

private:
    void OnGameModeStart(bool) override;
    void OnGameModeFinalize(bool) override { _subscriptions.Clear(); }
    float Fraction() const;
    void OnAnyChange();

    bool _useGlobalBlackboard = false;
    Ref<BlackboardKey> _blackboardKey;
    Ref<ActorCVK> _actorCVK;
    Ref<Actor> _actor;
    Ref<floatCVK> _currentCVK, _maxCVK, _minCVK;
    bool _inverse = false;
    /// Each change then moves the bar only one step towards the value.
    bool _lerpToValue = false;
    float _lerpSpeed = 10;
    Mode _mode = Mode::Slider;
    Ref<Slider> _slider;
    Ref<Image> _image;
    Ref<CanvasGroup> _canvasGroup;

    Var<float> _current, _max, _min;
    float _currentLerpPercentage = 0;
    Subscriptions _subscriptions;
};

/// Follows the first actor that is registered under a key, from the value's next change on.
class TypeActorPercentageDisplayer : public Component, public virtual IActionKeyInvokable<> {
public:
    static void Describe(TypeBuilder<TypeActorPercentageDisplayer> type);

    void Invoke(const Ref<ActionKey<>>& key) override;
    void Initialize();

private:
    void Show() { _slider->SetValue(InverseLerp(_min, _max->Value(), _current->Value())); }

    Ref<IModelGameObjectRegistry> _registry;
    Ref<ActionKey<>> _initializeKey;
    Ref<GameObjectKey> _key;
    Ref<floatCVK> _currentCVK, _maxCVK;
    float _min = 0;
    Ref<Slider> _slider;

    Var<float> _current, _max;
    Subscriptions _subscriptions;
};

}  // namespace QZ::Game
