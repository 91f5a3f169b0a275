#include "game/characters/animation/GenericAnimationPlayerState.h"

namespace QZ::Game {

void GenericAnimationPlayerState::Describe(TypeBuilder<GenericAnimationPlayerState> type) {
    using Self = GenericAnimationPlayerState;
    type.Base<MonoStateComponent>()
        .Field("_trackedEvents", &Self::_trackedEvents)
        .Field("_isBusyAnimatingCVK", &Self::_isBusyAnimatingCVK)
        .Field("_overridingClipCVK", &Self::_overridingClipCVK)
        .Field("_clip", &Self::_clip)
        .Field("_kinemixCVK", &Self::_kinemixCVK)
        .Field("_endAEK", &Self::_endAEK)
        .Field("_noTransition", &Self::_noTransition)
        .Field("_finishStateOnAnimationEnd", &Self::_finishStateOnAnimationEnd);
}

void GenericAnimationPlayerState::OnEnter() {
    if (!_isInitialized) Initialize();
    if (!GetActor()) Log::Error("SOMETHING IS TERRIBLY WRONG " + Name(), this);
    const Var<Ref<KinemixComponent>> kinemix = Bind(_kinemixCVK);
    _isBusyAnimating = Bind(_isBusyAnimatingCVK);
    _isBusyAnimating->SetValue(true);
    _state = kinemix->Value()->PlayFromStart(_clip, _clip->FadeDuration());
    if (_noTransition) _state = kinemix->Value()->PlayFromStart(_clip, 0);
    _state->SetEvents(_events);
    AttachCallbacks();
}

void GenericAnimationPlayerState::Initialize() {
    if (HasOverridingClip()) _clip = Bind(_overridingClipCVK)->Value();
    _events = MakeShared<EventSequence>(_clip->Events());
    for (const Ref<AnimationEventKey>& key : _trackedEvents) _eventDictionary.Add(key, {});
    _isInitialized = true;
}

void GenericAnimationPlayerState::AttachCallbacks() {
    const Listener<> end(this, &GenericAnimationPlayerState::OnAnimationEnd);
    // One might expect every player state to name its end event, but content plays clips that
    // loop or are cut off without one: such a state plays on and stays busy, and nothing fails.
    if (_endAEK) _events->SetCallback(_endAEK->EventName(), end);
    for (const Ref<AnimationEventKey>& key : _trackedEvents) {
        const std::string& name = key->EventName();
        _events->SetCallback(name, {this, [this, key] { _eventDictionary.At(key).Raise(); }});
        // Setting a tracked key's callback would replace the end step when the end event is
        // tracked too, and the animation would never end: the end step is added back beside it.
        if (_endAEK && name == _endAEK->EventName()) _events->AddCallback(name, end);
    }
}

void GenericAnimationPlayerState::OnAnimationEnd() {
    _isBusyAnimating->SetValue(false);
    onAnimationEnded.Raise();
    if (_finishStateOnAnimationEnd) Finish();
}

}  // namespace QZ::Game
