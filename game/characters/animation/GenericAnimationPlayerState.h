#pragma once

#include "engine/animation/KinemixComponent.h"
#include "game/Namespace.h"
#include "vorlund-core/animation/AnimationKeys.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// Plays a clip on entry and passes its events on. Leaving the state stops nothing: the clip plays
/// on, and its events still arrive.
class GenericAnimationPlayerState : public MonoStateComponent {
public:
    using EventTable = OrderedMap<Ref<AnimationEventKey>, Event<>>;

    static void Describe(TypeBuilder<GenericAnimationPlayerState> type);

    bool HasOverridingClip() const { return static_cast<bool>(_overridingClipCVK); }
    /// An event for each tracked key. Filled at the first entry, and never changed afterwards.
    EventTable& EventDictionary() { return _eventDictionary; }

    Event<> onAnimationEnded;

protected:
    void OnEnter() override;

private:
    void Initialize();
    void AttachCallbacks();
    void OnAnimationEnd();

    std::vector<Ref<AnimationEventKey>> _trackedEvents;
    Ref<boolCVK> _isBusyAnimatingCVK;
    /// Read once, at the first entry, in place of `_clip`.
    Ref<ClipTransitionCVK> _overridingClipCVK;
    Ref<ClipTransition> _clip;
    Ref<KinemixComponentCVK> _kinemixCVK;
    Ref<AnimationEventKey> _endAEK;
    bool _noTransition = false;
    bool _finishStateOnAnimationEnd = false;

    Var<bool> _isBusyAnimating;
    Shared<EventSequence> _events;
    Ref<KinemixState> _state;
    EventTable _eventDictionary;
    bool _isInitialized = false;
};

}  // namespace QZ::Game
