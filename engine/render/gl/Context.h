#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// The samples to a pixel where edges are smoothed. Every GL ES 3 has that many.
inline constexpr int SmoothSamples = 4;

/// Makes sure that a GL context is current: the window's if there is one, else one without any.
/// That one stays until the process ends. Throws `std::runtime_error` when none can be made.
void RequireGlContext();

/// True where the processor does the drawing.
bool IsSoftwareGl();

}  // namespace QZ::Vorlund::Engine
