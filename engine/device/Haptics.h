#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

enum class HapticImpact { Light, Medium, Heavy };

/// The service that makes the device vibrate.
struct Haptics {
    /// The machine's first vibration motor; an empty delegate when it has none.
    static Listener<HapticImpact> OpenMotor();

    void Play(HapticImpact impact) const {
        if (outputEnabled && motor) motor(impact);
    }

    /// The switch for all haptic output.
    bool outputEnabled = true;
    /// Given by the host.
    Listener<HapticImpact> motor;
};

}  // namespace QZ::Vorlund::Engine
