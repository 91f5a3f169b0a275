#pragma once

#include "engine/animation/KinemixState.h"

namespace QZ::Vorlund::Engine {

/// Something to play, and how: one clip, or several that a parameter mixes.
class KinemixTransition : public DataAsset {
public:
    static void Describe(TypeBuilder<KinemixTransition> type);

    /// Identifies the playback state that a layer makes from this.
    Ref<Object> Key() { return this; }
    float FadeDuration() const { return _fadeDuration; }
    float Speed() const { return _speed; }
    /// A new sequence without callbacks. A mixer has the events of its first clip.
    EventSequence Events() const;

    virtual std::vector<Ref<AnimationClip>> Clips() const = 0;
    /// Sets the share of each clip; they add up to 1.
    virtual void Weigh(Vector2 parameter, std::span<WeightedClip> clips) const = 0;
    virtual Shared<KinemixState> CreateState();

protected:
    void CheckContent(ValueReader& reader) override;

private:
    float _fadeDuration = 0.15f;
    float _speed = 1;
};

class ClipTransition : public KinemixTransition {
public:
    static void Describe(TypeBuilder<ClipTransition> type);

    std::vector<Ref<AnimationClip>> Clips() const override { return {_clip}; }
    void Weigh(Vector2, std::span<WeightedClip> clips) const override { clips[0].weight = 1; }

private:
    Ref<AnimationClip> _clip;
};

/// Clips that each stand at one value of a parameter. They play in step.
template <class Parameter>
class MixerTransition : public KinemixTransition {
public:
    static void Describe(TypeBuilder<MixerTransition> type) {
        type.template Base<KinemixTransition>().Field("clips", &MixerTransition::_children);
    }

    std::vector<Ref<AnimationClip>> Clips() const override {
        std::vector<Ref<AnimationClip>> clips;
        for (const Child& child : _children) clips.push_back(child.clip);
        return clips;
    }

protected:
    struct Child {
        static void Describe(TypeBuilder<Child> type) {
            type.Positional().Field("threshold", &Child::threshold).Field("clip", &Child::clip);
        }

        Parameter threshold{};
        Ref<AnimationClip> clip;
    };

    std::vector<Child> _children;
};

/// Mixes the two clips on either side of a number.
class LinearMixerTransition : public MixerTransition<float> {
public:
    void Weigh(Vector2 parameter, std::span<WeightedClip> clips) const override;
    Shared<KinemixState> CreateState() override;

protected:
    void WhenLoaded() override;
};

/// Mixes the clips around a point in a plane.
class MixerTransition2D : public MixerTransition<Vector2> {
public:
    void Weigh(Vector2 parameter, std::span<WeightedClip> clips) const override;
    Shared<KinemixState> CreateState() override;
};

}  // namespace QZ::Vorlund::Engine
