/*
 * Declares the fade operator, which joins the interface, the fade's shape and the running state in
 * one object. The state decides which of the two elapsed times and durations is in use, and the
 * private side helpers hide that choice from the rest. Begin may replace the inherited shape with
 * shared settings, so shape values set before it can be overwritten.
 */
#pragma once

#include "vorlund-core/visibility/IVisibilityOperator.h"
#include "vorlund-core/visibility/VisibilityOperatorSettings.h"

namespace QZ::Vorlund::Core {

/// Its owner calls `Begin` once and `Update` every frame, and binds the output event to what fades.
class VisibilityOperator : public Tracked, public IVisibilityOperator, public VisibilityFade {
public:
    /// A reverting state runs the interrupted fade's own curve backwards.
    enum class State { Visible, Hiding, Appearing, Hidden, RevertingAppear, RevertingHiding };

    static void Describe(TypeBuilder<VisibilityOperator> type);

    /// True when it advanced the fade.
    bool Update();
    // Stays true for a short while after the fade has ended, until an Update finds the operator
    // stopped.
    bool IsActive() const { return isActive; }

    void Begin() override;
    void ToggleVisibility() override;
    void Show() override;
    void Hide() override;
    void SetVisible() override;
    void SetHidden() override;
    void CompleteCurrent() override;

    bool IsStopped() const override { return isStopped; }
    // Only sets the flag. The next Update of an active operator then makes it inactive, and
    // clearing the flag afterwards does not wake it.
    void SetIsStopped(bool stopped) override { isStopped = stopped; }
    bool VisibleAtStart() const override { return visibleAtStart; }
    void SetVisibleAtStart(bool visible) override { visibleAtStart = visible; }
    bool IsCompletelyVisible() const override { return state == State::Visible; }
    bool IsCompletelyHidden() const override { return state == State::Hidden; }
    bool IsAppearing() const override;
    bool IsDisappearing() const override;
    bool IsDone() const override { return IsCompletelyVisible() || IsCompletelyHidden(); }

    float VisibilityPercentage() const override { return visibilityPercentage; }
    void SetVisibilityPercentage(float value) override;
    float ShowDuration() const override { return showDuration; }
    // Takes effect at the next output. The elapsed time is not rescaled, so a change in the middle
    // of a fade shifts its position: 0.5 seconds is halfway through 1 second but a quarter of 2.
    void SetShowDuration(float seconds) override { showDuration = seconds; }
    float ElapsedShowTime() const override { return elapsedShowTime; }
    void SetElapsedShowTime(float seconds) override;
    float HideDuration() const override { return hideDuration; }
    void SetHideDuration(float seconds) override { hideDuration = seconds; }
    float ElapsedHideTime() const override { return elapsedHideTime; }
    void SetElapsedHideTime(float seconds) override;
    const Shared<AnimationCurve>& ShowCurve() const override { return showCurve; }
    void SetShowCurve(const Shared<AnimationCurve>& curve) override { showCurve = curve; }
    const Shared<AnimationCurve>& HideCurve() const override { return hideCurve; }
    void SetHideCurve(const Shared<AnimationCurve>& curve) override { hideCurve = curve; }
    const Shared<VisibilityEvents>& GetVisibilityEvents() const override {
        return visibilityEvents;
    }
    // Must not be null, since the events are used without a check on every output and change of
    // state.
    void SetVisibilityEvents(const Shared<VisibilityEvents>& events) override {
        visibilityEvents = events;
    }

    BoolEvent onActiveStatusChanged;

private:
    // The side is the fade whose curve gives the output, whichever way it runs.
    bool IsOnShowSide() const;
    // Returns a reference chosen by the current state, so set the state before writing through it.
    float& SideElapsed() { return IsOnShowSide() ? elapsedShowTime : elapsedHideTime; }
    float SideDuration() const { return IsOnShowSide() ? showDuration : hideDuration; }
    float SideValue(float position) const;
    bool IsReverting() const;

    // Recomputes the percentage and raises the output event, even when the value is the same as
    // before.
    void Output();
    // Clears the stopped flag as well, or the next Update would make the operator inactive again.
    void Run();
    void SetActive(bool active);

    bool isUnscaledTime = false;
    State state = State::Visible;
    bool isStopped = false;
    bool visibleAtStart = false;
    bool isActive = false;
    float visibilityPercentage = 0;
    // Has an effect only when operatorSettings is set; otherwise the operator's own shape is used.
    bool useDataSettings = true;
    Ref<VisibilityOperatorSettings> operatorSettings;
    // Each time counts up while its fade runs forward and down while it reverts.
    float elapsedShowTime = 0;
    float elapsedHideTime = 0;
    Shared<VisibilityEvents> visibilityEvents = MakeShared<VisibilityEvents>();
};

}  // namespace QZ::Vorlund::Core
