#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// One sample of a usage value, with the time since the one before it.
struct UsagePair {
    float UsageValue;
    float DeltaTime;
};

/// Averages a value over game time, from samples that are more than a second apart.
class UsageCalculator {
public:
    float AverageUsageCount() const { return _averageUsageCount; }
    void SetInitial() { _lastCalculationTime = Time::Now(); }

    void EvaluateUsage(float usageValue) {
        const float interval = Time::Now() - _lastCalculationTime;
        if (interval <= 1) return;
        SetInitial();
        _usageBuffer.push_back({usageValue, interval});
        _totalIntervalTime += interval;
        if (_totalIntervalTime <= AverageCalculateInterval) return;
        _averageUsageCount = 0;
        for (const UsagePair& pair : _usageBuffer)
            _averageUsageCount += pair.UsageValue * pair.DeltaTime / _totalIntervalTime;
        _usageBuffer.clear();
        _totalIntervalTime = 0;
    }

    float AverageCalculateInterval = 15;

private:
    float _lastCalculationTime = 0;
    float _totalIntervalTime = 0;
    /// Its room is kept, so that sampling allocates only until the first average.
    std::vector<UsagePair> _usageBuffer;
    float _averageUsageCount = 0;
};

}  // namespace QZ::Vorlund::Core
