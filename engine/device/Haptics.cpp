/*
 * Turns an impact into a rumble on the first SDL haptic device, with strength and length looked up
 * by the impact's number.
 */
#include "engine/device/Haptics.h"

#include <SDL2/SDL.h>

namespace QZ::Vorlund::Engine {

namespace {

struct Pulse {
    float strength;
    Uint32 milliseconds;
};

/// In the order of `HapticImpact`.
constexpr Pulse Pulses[] = {{0.3f, 20}, {0.6f, 40}, {1, 80}};

struct Motor {
    ~Motor() {
        if (device) SDL_HapticClose(device);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    SDL_Haptic* device = nullptr;
};

}  // namespace

Listener<HapticImpact> Haptics::OpenMotor() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return {};
    // Made only once the subsystem has started, since its destructor shuts that down again on
    // every later way out.
    const Shared<Motor> motor = MakeShared<Motor>();
    if (SDL_NumHaptics() > 0) motor->device = SDL_HapticOpen(0);
    if (!motor->device || SDL_HapticRumbleInit(motor->device) != 0) return {};
    // The delegate shares the motor, which keeps the device open until its last copy is gone.
    return [motor](HapticImpact impact) {
        const Pulse& pulse = Pulses[static_cast<int>(impact)];
        SDL_HapticRumblePlay(motor->device, pulse.strength, pulse.milliseconds);
    };
}

}  // namespace QZ::Vorlund::Engine
