#pragma once

#include "vorlund-core/foundation/BindableEvents.h"

namespace QZ::Vorlund::Core {

struct VisibilityEvents {
    static void Describe(TypeBuilder<VisibilityEvents> type);

    EngineEvent<> onFullVisible;
    EngineEvent<> onFullHidden;
    EngineEvent<> onStartAppearing;
    EngineEvent<> onStartHiding;
    EngineEvent<> onBeginVisible;
    EngineEvent<> onBeginHidden;
    FloatEvent onOutputChanged;
};

/// Fades one output value between hidden and visible, and can turn back midway.
class IVisibilityOperator {
public:
    virtual ~IVisibilityOperator() = default;

    virtual void Begin() = 0;
    virtual void ToggleVisibility() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// These two go there without a fade.
    virtual void SetVisible() = 0;
    virtual void SetHidden() = 0;
    /// Jumps to the end of the curve in use. The next update settles the state.
    virtual void CompleteCurrent() = 0;

    virtual bool IsStopped() const = 0;
    virtual void SetIsStopped(bool stopped) = 0;
    virtual bool VisibleAtStart() const = 0;
    virtual void SetVisibleAtStart(bool visible) = 0;
    virtual bool IsCompletelyVisible() const = 0;
    virtual bool IsCompletelyHidden() const = 0;
    virtual bool IsAppearing() const = 0;
    virtual bool IsDisappearing() const = 0;
    virtual bool IsDone() const = 0;

    /// The output. Setting it moves the fade to where its curve first gives that value.
    virtual float VisibilityPercentage() const = 0;
    virtual void SetVisibilityPercentage(float value) = 0;
    virtual float ShowDuration() const = 0;
    virtual void SetShowDuration(float seconds) = 0;
    virtual float ElapsedShowTime() const = 0;
    virtual void SetElapsedShowTime(float seconds) = 0;
    virtual float HideDuration() const = 0;
    virtual void SetHideDuration(float seconds) = 0;
    virtual float ElapsedHideTime() const = 0;
    virtual void SetElapsedHideTime(float seconds) = 0;
    virtual const Shared<AnimationCurve>& ShowCurve() const = 0;
    virtual void SetShowCurve(const Shared<AnimationCurve>& curve) = 0;
    virtual const Shared<AnimationCurve>& HideCurve() const = 0;
    virtual void SetHideCurve(const Shared<AnimationCurve>& curve) = 0;
    virtual const Shared<VisibilityEvents>& GetVisibilityEvents() const = 0;
    virtual void SetVisibilityEvents(const Shared<VisibilityEvents>& events) = 0;
};

}  // namespace QZ::Vorlund::Core
