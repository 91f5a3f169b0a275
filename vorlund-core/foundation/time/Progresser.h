/*
 * Keeps an amount and its maximum, moved by steps or set as a fraction, with the fraction stored
 * as well so that it can be described as a field.
 */
#pragma once

#include "vorlund-core/foundation/attributes/InspectorAttributes.h"

namespace QZ::Vorlund::Core {

/// A value between 0 and a maximum.
class Progresser {
public:
    static void Describe(TypeBuilder<Progresser> type) {
        type.Field("currentValue", &Progresser::currentValue)
            .Field("maxValue", &Progresser::maxValue)
            .Field("percentage", &Progresser::percentage)
            .With(NumericLabel());
    }

    explicit Progresser(float max = 1) : maxValue(max) {}

    float CurrentValue() const { return currentValue; }
    float MaxValue() const { return maxValue; }
    // Not const, because it refreshes the stored fraction, which the two step methods leave as it
    // was.
    float Percentage() { return percentage = currentValue / maxValue; }
    // With a maximum of 4, a value of 0.25 stores 0.25 and sets the amount to 1. Nothing is
    // clamped here.
    void SetPercentage(float value) { currentValue = maxValue * (percentage = value); }
    // Bounded above only, as DecreaseProgress() is bounded below only, so steps are meant to be
    // positive.
    void IncreaseProgress(float value) { currentValue = std::min(maxValue, currentValue + value); }
    void DecreaseProgress(float value) { currentValue = std::max(0.0f, currentValue - value); }

private:
    float currentValue = 0;
    float maxValue;
    float percentage = 0;
};

}  // namespace QZ::Vorlund::Core
