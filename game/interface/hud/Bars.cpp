#include "game/interface/hud/Bars.h"

#include "vorlund-core/actors/VActorExtension.h"
#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"
#include "vorlund-core/foundation/math/VMath.h"

namespace QZ::Game {

void GameModeActorValueSliderDisplay::Describe(TypeBuilder<GameModeActorValueSliderDisplay> type) {
    using Self = GameModeActorValueSliderDisplay;
    type.Base<SimplexGameModeBehaviour>()
        .Field("_useGlobalBlackboard", &Self::_useGlobalBlackboard)
        .Field("_blackboardKey", &Self::_blackboardKey)
        .Field("_actorCVK", &Self::_actorCVK)
        .Field("_actor", &Self::_actor)
        .Field("_currentCVK", &Self::_currentCVK)
        .Field("_maxCVK", &Self::_maxCVK)
        .Field("_minCVK", &Self::_minCVK)
        .Field("_inverse", &Self::_inverse)
        .Field("_lerpToValue", &Self::_lerpToValue)
        .Field("_lerpSpeed", &Self::_lerpSpeed)
        .Field("_mode", &Self::_mode)
        .Field("_slider", &Self::_slider)
        .Field("_image", &Self::_image)
        .Field("_canvasGroup", &Self::_canvasGroup);
}

void GameModeActorValueSliderDisplay::OnGameModeStart(bool) {
    // One might expect each Start to add its own listeners. A smooth bar would then take a step
    // for each Start it has heard at every change, so the last Start's listeners replace them.
    _subscriptions.Clear();
    // Guarded, so that a display's mistake does not keep the phase from the level.
    Guarded(this, [&] {
        if (_useGlobalBlackboard) {
            const auto variable = GlobalBlackboardKeeper::GetVariable(_blackboardKey, _actorCVK);
            if (!variable) return;
            _actor = variable->Value();
        }
        const Ref<IVariableBlackboard> blackboard = _actor->GetVariableBlackboard();
        _current = _currentCVK->Get(blackboard);
        _max = _maxCVK->Get(blackboard);
        _min = _minCVK->Get(blackboard);
        // A missing variable has been reported by its lookup; the bar then stays as it is.
        if (!(_current && _max && _min)) return;
        for (const Var<float>& variable : {_current, _max, _min}) {
            variable->Watch(_subscriptions, {this, &GameModeActorValueSliderDisplay::OnAnyChange});
        }
        _currentLerpPercentage = Fraction();
        OnAnyChange();
    });
}

float GameModeActorValueSliderDisplay::Fraction() const {
    // One might expect the division to go ahead. Its NaN would stick in the smoothed value for
    // good, and the element could not show it, so equal bounds show as empty.
    if (_min->Value() == _max->Value()) return 0;
    const float fraction = VMath::GetPercentage(_min->Value(), _max->Value(), _current->Value());
    return _inverse ? 1 - fraction : fraction;
}

void GameModeActorValueSliderDisplay::OnAnyChange() {
    float& shown = _currentLerpPercentage;
    shown =
        _lerpToValue ? Lerp(shown, Fraction(), _lerpSpeed * Time::UnscaledDeltaTime()) : Fraction();
    if (IsSlider()) _slider->SetValue(shown);
    if (IsImageFill()) _image->SetFillAmount(shown);
    if (IsCanvasGroup()) _canvasGroup->alpha = Clamp01(shown);
}

void TypeActorPercentageDisplayer::Describe(TypeBuilder<TypeActorPercentageDisplayer> type) {
    using Self = TypeActorPercentageDisplayer;
    type.Base<Component>()
        .Inject(&Self::_registry)
        .Field("_initializeKey", &Self::_initializeKey)
        .Field("_key", &Self::_key)
        .Field("_currentCVK", &Self::_currentCVK)
        .Field("_maxCVK", &Self::_maxCVK)
        .Field("_min", &Self::_min)
        .Field("_slider", &Self::_slider)
        .Method("Initialize", &Self::Initialize);
}

void TypeActorPercentageDisplayer::Invoke(const Ref<ActionKey<>>& key) {
    if (key == _initializeKey) Initialize();
}

void TypeActorPercentageDisplayer::Initialize() {
    _subscriptions.Clear();
    Ref<IActor> actor;
    if (_registry->Contains(_key))
        actor = VActorExtension::GetActor(_registry->GetGameObjects(_key)->front());
    if (!actor) return Log::Error("No actor is registered under " + _key->Name(), this);
    const Ref<IVariableBlackboard> blackboard = actor->GetVariableBlackboard();
    _max = _maxCVK->Get(blackboard);
    _current = _currentCVK->Get(blackboard);
    if (_max && _current)
        _current->Watch(_subscriptions, {this, &TypeActorPercentageDisplayer::Show});
}

}  // namespace QZ::Game
