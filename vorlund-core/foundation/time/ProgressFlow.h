/*
 * Holds the settings of a two-way flow beside its running state. The owner calls Initialize()
 * once, Update() as time passes, and SetToAdvancing() or SetToHindering() to start a run;
 * GetValue() can be read in between.
 */
#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

enum class ProgressFlowState { Operating, Stopped };
// The first enumerator is the default of startingType, so reordering these changes where an
// unconfigured flow starts.
enum class ProgressFlowType { Advancing, Hindering };

/// A value that follows a curve from one end to the other, and can be turned round on the way.
class ProgressFlow {
public:
    static void Describe(TypeBuilder<ProgressFlow> type);

    /// Leaves it finished: it runs once it is turned round.
    void Initialize();
    void Update();
    float GetValue() const;
    void SetToAdvancing() { TurnTo(ProgressFlowType::Advancing, isEmpty); }
    void SetToHindering() { TurnTo(ProgressFlowType::Hindering, isFull); }
    // Stops the clock only: elapsedTime and the direction stay, and a turn made while stopped does
    // not run until Continue().
    void Pause() { state = ProgressFlowState::Stopped; }
    void Continue() { state = ProgressFlowState::Operating; }

    float Duration() const { return duration; }
    float FromFloat() const { return fromFloat; }
    float ToFloat() const { return toFloat; }
    // Tells the direction, not movement: it stays true after the run has finished, and is false
    // while stopped.
    bool IsAdvancing() const { return state == ProgressFlowState::Operating && Advances(); }
    bool IsHindering() const { return state == ProgressFlowState::Operating && !Advances(); }
    bool IsFinished() const { return isFinished; }
    bool IsFull() const { return isFull; }
    bool IsEmpty() const { return isEmpty; }
    float DynamicDuration() const { return dynamicDuration; }
    float ElapsedTime() const { return elapsedTime; }

    AnimationCurve advancingCurve = AnimationCurve::Linear(0, 0, 1, 1);
    // Copies the curve above, which must therefore stay declared first.
    AnimationCurve hinderingCurve = advancingCurve;
    float duration = 0.5f, fromFloat = 0, toFloat = 1, startingElapsedTime = 0;
    ProgressFlowState startingState{};
    ProgressFlowType startingType{};
    // Set while the flow rests at that end, and both false on the way. The two turning methods
    // read them to choose between a full run and a shortened one.
    bool isFull = false, isEmpty = false;

private:
    bool Advances() const { return type == ProgressFlowType::Advancing; }
    void TurnTo(ProgressFlowType direction, bool fromTheEnd);

    bool isFinished = false;
    ProgressFlowState state{};
    ProgressFlowType type{};
    // The length of the current run, which a turn midway makes shorter than duration, and the time
    // since that run began.
    float dynamicDuration = 0, elapsedTime = 0;
};

}  // namespace QZ::Vorlund::Core
