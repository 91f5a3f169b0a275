/*
 * Passes plays on to the first layer of an animator that is looked up when first needed, and ties
 * the playback to the component being switched on.
 */
#include "engine/animation/KinemixComponent.h"

namespace QZ::Vorlund::Engine {

void KinemixComponent::Describe(TypeBuilder<KinemixComponent> type) {
    type.Base<Component>()
        .Field("animator", &KinemixComponent::_animator)
        .Field("initial", &KinemixComponent::_initial)
        .Method("Play", &KinemixComponent::Replay);
}

Ref<KinemixState> KinemixComponent::Play(const Ref<KinemixTransition>& transition) {
    return Layer(0)->Play(transition);
}

Ref<KinemixState> KinemixComponent::PlayFromStart(const Ref<KinemixTransition>& transition,
                                                  std::optional<float> fadeDuration) {
    return Layer(0)->PlayFromStart(transition, fadeDuration);
}

const Ref<Animator>& KinemixComponent::GetAnimator() {
    if (!_animator) _animator = Animator::On(*GetGameObject());
    return _animator;
}

void KinemixComponent::WhenEnabled() {
    // A state that is already playing is kept, so an earlier play isn't replaced by the initial
    // transition.
    if (_initial && !Layer(0)->CurrentState()) Play(_initial);
}

void KinemixComponent::WhenDisabled() {
    // Tests the field, because GetAnimator would fetch an animator just to stop it.
    if (_animator) _animator->StopLayers();
}

}  // namespace QZ::Vorlund::Engine
