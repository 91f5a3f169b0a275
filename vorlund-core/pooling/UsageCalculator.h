#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Averages a value over game time, from samples that are more than a second apart.
class UsageCalculator {
public:
    float AverageUsageCount() const { return _averageUsageCount; }
    void SetInitial() { _lastCalculationTime = Time::Now(); }

    void EvaluateUsage(float usageValue) {
        const float interval = Time::Now() - _lastCalculationTime;
        if (interval <= 1) return;
        SetInitial();
        _weightedSum += usageValue * interval;
        _totalIntervalTime += interval;
        if (_totalIntervalTime <= AverageCalculateInterval) return;
        _averageUsageCount = std::exchange(_weightedSum, 0) / std::exchange(_totalIntervalTime, 0);
    }

    float AverageCalculateInterval = 15;

private:
    float _lastCalculationTime = 0;
    float _totalIntervalTime = 0;
    float _weightedSum = 0;
    float _averageUsageCount = 0;
};

}  // namespace QZ::Vorlund::Core
