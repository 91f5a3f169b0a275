#pragma once

#include <string>

namespace QZ::Vorlund::Engine {

struct Shader {
    const char* vertex;
    const char* fragment;
};

/// Colours are worked out as they are displayed, and written multiplied by their alpha: what adds
/// light has none, so one way of blending serves all.
namespace Shaders {

/// What costs time for each pixel is compiled in only where it is wanted.
enum Feature { Textured = 1, Lights = 2, Gloss = 4, Windows = 8, Ripple = 16 };

/// The most point lights that reach one section of a mesh.
inline constexpr int MostLights = 6;

/// What stands before the text of each shader.
std::string Preamble(int features);

extern const Shader Solid, Effect, Sky, Flat;

}  // namespace Shaders

}  // namespace QZ::Vorlund::Engine
