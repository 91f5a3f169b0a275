/*
 * Turns content that names one or several clips into playback: it reports missing clips, makes the
 * state that plays them, and divides a total weight of 1 among them for a given parameter. Both
 * mixers read _children by index, so the span that they weigh must be in the order that Clips()
 * gives, and hold at least one clip.
 */
#include "engine/animation/Transitions.h"

namespace QZ::Vorlund::Engine {

void KinemixTransition::Describe(TypeBuilder<KinemixTransition> type) {
    type.Base<DataAsset>()
        .Field("fadeDuration", &KinemixTransition::_fadeDuration)
        .Field("speed", &KinemixTransition::_speed);
}

EventSequence KinemixTransition::Events() const {
    // Relies on what CheckContent looks for, since at(0) throws when there are no clips.
    return EventSequence(*Clips().at(0));
}

Shared<KinemixState> KinemixTransition::CreateState() {
    return MakeShared<KinemixState>(this);
}

void KinemixTransition::CheckContent(ValueReader& reader) {
    const std::vector<Ref<AnimationClip>> clips = Clips();
    if (clips.empty() || std::ranges::any_of(clips, [](const auto& clip) { return !clip; })) {
        reader.Mistake("a clip is missing");
    }
}

void ClipTransition::Describe(TypeBuilder<ClipTransition> type) {
    type.Base<KinemixTransition>().Field("clip", &ClipTransition::_clip);
}

void LinearMixerTransition::WhenLoaded() {
    // Weigh takes neighbouring children as the two ends of a stretch, so thresholds must ascend.
    std::ranges::stable_sort(_children, {}, &Child::threshold);
}

void LinearMixerTransition::Weigh(Vector2 parameter, std::span<WeightedClip> clips) const {
    // Each clip takes what the parameter has gained on the way to it, less what it lost after it.
    float reached = 1;
    // With thresholds 0, 1 and 3 and a parameter of 2, the first clip gets 1 - 1 = 0, the second 1
    // - 0.5 and the last the remaining 0.5.
    for (std::size_t i = 0; i + 1 < clips.size(); ++i) {
        const float from = _children[i].threshold, to = _children[i + 1].threshold;
        const float passed = parameter.x >= to ? 1 : InverseLerp(from, to, parameter.x);
        clips[i].weight = reached - passed;
        reached = passed;
    }
    clips.back().weight = reached;
}

Shared<KinemixState> LinearMixerTransition::CreateState() {
    return MakeShared<LinearMixerState>(this);
}

void MixerTransition2D::Weigh(Vector2 parameter, std::span<WeightedClip> clips) const {
    // A clip's influence falls to nothing on the way from its own point to each of the others.
    float total = 0;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const Vector2 own = _children[i].threshold;
        float influence = 1;
        for (const Child& other : _children) {
            const Vector2 way = other.threshold - own;
            // Skips the clip itself and others at the same point, where the division would be by
            // 0.
            if (way == Vector2(0)) continue;
            influence = std::min(influence, 1 - Dot(parameter - own, way) / SqrLength(way));
        }
        total += clips[i].weight = Clamp01(influence);
    }
    // Three or more influences need not add up to 1. The total is at least 0.5, because the point
    // nearest the parameter is no more than half way to another.
    for (WeightedClip& clip : clips) clip.weight /= total;
}

Shared<KinemixState> MixerTransition2D::CreateState() {
    return MakeShared<MixerState2D>(this);
}

}  // namespace QZ::Vorlund::Engine
