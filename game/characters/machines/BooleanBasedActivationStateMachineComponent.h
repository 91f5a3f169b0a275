/*
 * Answers the questions of an activation machine from one blackboard flag, so that the machine
 * chases the flag's present value. The flag alone decides when to begin, continue and revert, and
 * the two modes matter just for the initial state. The decisions read the variable afresh, so a
 * flag that flips halfway through a change turns the matching revert decision true.
 */
#pragma once

#include "game/Namespace.h"
#include "vorlund-core/states/nested/ActivationStateMachineComponent.h"

namespace QZ::Game {

/// Follows one flag. The two modes say whether it starts at rest or on the way there.
class BooleanBasedActivationStateMachineComponent : public ActivationStateMachineComponent {
public:
    enum class InitialActivatedShouldBeActiveMode {
        ShouldBeActiveMeansActivated,
        ShouldBeActiveMeansActivating
    };
    enum class InitialDeactivatedShouldBeActiveMode {
        FalseShouldBeActiveMeansDeactivated,
        FalseShouldBeActiveMeansDeactivating
    };
    using enum InitialActivatedShouldBeActiveMode;
    using enum InitialDeactivatedShouldBeActiveMode;

    static void Describe(TypeBuilder<BooleanBasedActivationStateMachineComponent> type) {
        using Self = BooleanBasedActivationStateMachineComponent;
        type.Base<ActivationStateMachineComponent>()
            .Field("_shouldBeActiveCVK", &Self::_shouldBeActiveCVK)
            .Field("_initialActivatedMode", &Self::_initialActivatedMode)
            .Field("_initialDeactivatedMode", &Self::_initialDeactivatedMode);
    }

private:
    void OnVariableBlackboardReceivedAtEnter() override {
        // IsOn reads this without a test, so the binding must come before the first decision is
        // asked for.
        _shouldBeActive = Bind(_shouldBeActiveCVK);
    }
    bool IsOn() const { return _shouldBeActive->Value(); }

    bool DecideBeginDeactivate() override { return !IsOn(); }
    bool DecideBeginActivate() override { return IsOn(); }
    // Exactly one of the four initial decisions is true for a given flag and pair of modes. A true
    // flag with ShouldBeActiveMeansActivating gives true here and false in the other three, and
    // the deactivated mode is not looked at.
    bool DecideInitiallyActivating() override {
        return IsOn() && _initialActivatedMode == ShouldBeActiveMeansActivating;
    }
    bool DecideInitiallyActivated() override {
        return IsOn() && _initialActivatedMode == ShouldBeActiveMeansActivated;
    }
    bool DecideInitiallyDeactivated() override {
        return !IsOn() && _initialDeactivatedMode == FalseShouldBeActiveMeansDeactivated;
    }
    bool DecideInitiallyDeactivating() override {
        return !IsOn() && _initialDeactivatedMode == FalseShouldBeActiveMeansDeactivating;
    }
    // Continue and revert are opposites within each pair. If the flag goes false during
    // activation, revert is true and continue is false; there is no value for which both or
    // neither hold.
    bool DecideRevertActivating() override { return !IsOn(); }
    bool DecideContinueActivating() override { return IsOn(); }
    bool DecideContinueDeactivating() override { return !IsOn(); }
    bool DecideRevertDeactivating() override { return IsOn(); }

    Ref<boolCVK> _shouldBeActiveCVK;
    // The defaults start at rest: a true flag begins as activated and a false one as deactivated,
    // with no change to play through.
    InitialActivatedShouldBeActiveMode _initialActivatedMode = ShouldBeActiveMeansActivated;
    InitialDeactivatedShouldBeActiveMode _initialDeactivatedMode =
        FalseShouldBeActiveMeansDeactivated;
    Var<bool> _shouldBeActive;
};

}  // namespace QZ::Game
