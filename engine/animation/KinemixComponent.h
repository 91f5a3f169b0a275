#pragma once

#include "engine/animation/Animator.h"

namespace QZ::Vorlund::Engine {

/// Plays transitions that code chooses, on the animator of its object, which it adds if there is
/// none. Switching it off stops them, so that a pooled object comes back without its last pose.
class KinemixComponent : public Component {
public:
    static void Describe(TypeBuilder<KinemixComponent> type);

    Ref<KinemixLayer> Layer(int index) { return GetAnimator()->Layer(index); }
    /// These two play on the first layer.
    Ref<KinemixState> Play(const Ref<KinemixTransition>& transition);
    Ref<KinemixState> PlayFromStart(const Ref<KinemixTransition>& transition,
                                    std::optional<float> fadeDuration = {});

    /// Raised for the states of every layer; see `KinemixLayer::onStateReady`.
    Event<Ref<KinemixState>>& onStateReady() { return GetAnimator()->onStateReady; }
    const Ref<Animator>& GetAnimator();

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void Replay(const Ref<KinemixTransition>& transition) { PlayFromStart(transition); }

    Ref<Animator> _animator;
    Ref<KinemixTransition> _initial;
};

}  // namespace QZ::Vorlund::Engine
