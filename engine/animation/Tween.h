#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

enum class Ease { Linear, OutQuad, InOutSine };

/// Moves a value to another over game time, handing each step to a setter. It ends when it
/// completes, when it is killed, and when the setter's target is destroyed; references to it
/// test false from the next frame on.
class Tween : public Tracked {
public:
    static Ref<Tween> To(float from, float to, float duration, const Listener<float>& set);
    static Ref<Tween> To(Color from, Color to, float duration, const Listener<Color>& set);

    Tween(float duration, const Listener<float>& step) : _duration(duration), _step(step) {}

    /// `OutQuad` unless set.
    Tween& SetEase(Ease ease);
    /// Goes to and fro without end.
    Tween& SetYoyo();
    Tween& OnComplete(const Listener<>& callback);
    /// Leaves the value where it is, and does not complete.
    void Kill();

private:
    class Runner;

    void Advance();

    float _duration;
    float _elapsed = 0;
    Ease _ease = Ease::OutQuad;
    bool _yoyo = false;
    bool _ended = false;
    /// Gets the eased progress.
    Listener<float> _step;
    Listener<> _onComplete;
};

}  // namespace QZ::Vorlund::Engine
