/*
 * Advances all running tweens once a frame, in the Tweens phase. Tween::To passes both values and
 * the setter to the Runner service, which folds them into one step function of eased progress and
 * keeps the tween, while calls chained on the result change it in place. Ending only sets a flag;
 * the Runner drops flagged tweens after its loop.
 */
#include "engine/animation/Tween.h"

namespace QZ::Vorlund::Engine {

namespace {

float Eased(Ease ease, float t) {
    // Each curve keeps 0 at 0 and 1 at 1; half way, OutQuad is already at 0.5 * 1.5 = 0.75.
    if (ease == Ease::OutQuad) return t * (2 - t);
    return ease == Ease::InOutSine ? (1 - std::cos(t * Pi)) / 2 : t;
}

}  // namespace

/// Owns the tweens that are under way.
class Tween::Runner : public Tracked {
public:
    Runner() { World::Current().On(FramePhase::Tweens, {this, &Runner::Run}); }

    template <class T>
    Ref<Tween> Start(T from, T to, float duration, const Listener<T>& set) {
        const auto step = [=](float t) { set(Lerp(from, to, t)); };
        // The wrapper is bound to the setter's own target, so that Advance can tell from _step
        // when that target is gone.
        const Ref<Tracked> owner = set.Target();
        return _tweens.emplace_back(MakeShared<Tween>(
            duration, owner ? Listener<float>(owner, step) : Listener<float>(step)));
    }

private:
    void Run() {
        // Those that callbacks start wait for the next frame.
        for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
            // Refers to the tween and not to its slot, as a callback that starts another can make
            // the vector reallocate.
            Tween& tween = *_tweens[i];
            Guarded(tween._step.Target(), [&] { tween.Advance(); });
        }
        std::erase_if(_tweens, [](const Shared<Tween>& tween) { return tween->_ended; });
    }

    std::vector<Shared<Tween>> _tweens;
};

Ref<Tween> Tween::To(float from, float to, float duration, const Listener<float>& set) {
    return Service<Runner>().Start<float>(from, to, duration, set);
}

Ref<Tween> Tween::To(Color from, Color to, float duration, const Listener<Color>& set) {
    return Service<Runner>().Start<Color>(from, to, duration, set);
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetYoyo() {
    _yoyo = true;
    return *this;
}

Tween& Tween::OnComplete(const Listener<>& callback) {
    _onComplete = callback;
    return *this;
}

void Tween::Kill() {
    _ended = true;
}

void Tween::Advance() {
    if (!_step) Kill();
    if (_ended) return;
    _elapsed += Time::DeltaTime();
    if (_yoyo && _duration > 0) {
        // One round trip takes two durations: with a duration of 2, an elapsed 3 gives 1 - |1.5 -
        // 1| = 0.5, on the way back.
        _elapsed = Repeat(_elapsed, 2 * _duration);
        return _step(Eased(_ease, 1 - std::abs(_elapsed / _duration - 1)));
    }
    // The last step passes exactly 1, however far the frame overshot. A duration of 0 completes at
    // once, before any division by it.
    const bool completes = _ended = _elapsed >= _duration;
    _step(completes ? 1 : Eased(_ease, _elapsed / _duration));
    if (completes && _onComplete) _onComplete();
}

}  // namespace QZ::Vorlund::Engine
