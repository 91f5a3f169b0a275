/*
 * Holds the GLSL text for effects, sky and flat drawing, with the preamble that goes before both
 * stages of a shader. Preamble turns feature bits into defines, which the #ifdef blocks in the
 * shaders test, and adds the shared uniforms and functions. The shaders write colour already
 * multiplied by alpha.
 */
#include "engine/render/gl/Shaders.h"

#include <fmt/core.h>

namespace QZ::Vorlund::Engine {

namespace {

// Integers are set to highp because fragment shaders default to less, and Hash needs all 32 bits.
// Hash goes through ivec2 since turning a negative float straight into an unsigned is undefined;
// its result is from 0 up to but not including 1. FogAt rises fast and then levels off: halfway
// through the fog, 0.5 * 1.5 gives 0.75 of the strength.
constexpr const char* Common = R"(
precision highp int;
uniform mat4 worldToClip;
uniform vec3 eye, zenith, horizon;
uniform vec3 fog;  // where it starts, one over its depth, its strength
uniform sampler2D picture;

vec3 SkyAt(float rise) {
    float low = 1.0 - clamp(rise * 1.3, 0.0, 1.0);
    return mix(zenith, horizon, low * low * low);
}
float FogAt(float range) {
    float depth = clamp((range - fog.x) * fog.y, 0.0, 1.0);
    return depth * (2.0 - depth) * fog.z;
}
float Hash(vec2 cell) {
    uvec2 bits = uvec2(ivec2(cell)) * uvec2(0x6b43a9b5u, 0x35a7c1e3u);
    uint mixed = bits.x ^ bits.y;
    return float(((mixed ^ (mixed >> 15)) * 0x4f1bbcddu) >> 16) / 65536.0;
}
)";

}  // namespace

std::string Shaders::Preamble(int features) {
    std::string text = fmt::format("#define MOST_LIGHTS {}\n", MostLights);
    // The names must stand in the order of the Feature bits, lowest first. Features 10, which is
    // Lights and Windows, skips TEXTURED, defines LIGHTS, skips GLOSS and defines WINDOWS.
    for (const char* name : {"TEXTURED", "LIGHTS", "GLOSS", "WINDOWS", "RIPPLE"}) {
        if (features & 1) text += fmt::format("#define {}\n", name);
        features >>= 1;
    }
    return text + Common;
}

// Without a texture the spot fades from the middle by the square of its depth: with look.x at 4,
// an offset of length 0.875 gives 0.5, then 0.25. Fog lowers paint.a, which scales both colour and
// alpha at the end, so additive effects fade as well. Wave is 1 at whole numbers and 0 halfway
// between.
const Shader Shaders::Effect{R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 shape;
layout(location = 2) in vec4 color;
uniform vec4 tint;
out vec3 at;  // the offset from the middle, and how far along a line
out vec4 paint;

void main() {
    at = shape;
    paint = color * tint;
    paint.a *= 1.0 - FogAt(distance(position, eye));
    gl_Position = worldToClip * vec4(position, 1);
}
)",
                             R"(
uniform vec3 look;    // one over the softness, the white core, how much it covers what is behind
uniform vec4 ripple;  // its strength, its shift, the repeats of the main and of the noise pattern
in vec3 at;
in vec4 paint;
out vec4 result;

float Wave(float x) {
    return smoothstep(0.0, 1.0, abs(fract(x) * 2.0 - 1.0));
}

void main() {
    vec2 offset = at.xy;
#ifdef RIPPLE
    float noise = at.z * ripple.w - ripple.y * 1.7;
    offset.y *= 1.0 + ripple.x * Wave(at.z * ripple.z - ripple.y);
    offset.y += ripple.x * (Wave(noise) - Wave(noise * 2.3)) * 0.35 * (1.0 - abs(at.y));
#endif
#ifdef TEXTURED
    vec4 spot = texture(picture, offset * 0.5 + 0.5);
#else
    float depth = clamp((1.0 - length(offset)) * look.x, 0.0, 1.0);
    vec4 spot = vec4(depth * depth);
#endif
    vec3 white = vec3(smoothstep(0.3, 0.75, spot.a) * look.y);
    result = vec4(spot.rgb * paint.rgb + white, spot.a * look.z) * paint.a;
}
)"};

// Vertex numbers 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), one triangle that
// covers the screen without a buffer. The ray joins two depths on the same line of sight. The
// depth written is just short of the far plane, so solid things stay in front. A cell holds a star
// when its hash is above 0.97, and stars fade out towards the horizon. The dither, at most half a
// display step, breaks up bands.
const Shader Shaders::Sky{R"(
uniform mat4 clipToWorld;
out vec3 ray;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    vec4 near = clipToWorld * vec4(corner, -1, 1), middle = clipToWorld * vec4(corner, 0, 1);
    ray = middle.xyz / middle.w - near.xyz / near.w;
    gl_Position = vec4(corner, 0.999999, 1);
}
)",
                          R"(
uniform float stars;
in vec3 ray;
out vec4 result;

void main() {
    vec3 way = normalize(ray);
    vec2 grid = way.xz / (1.0 + abs(way.y)) * 200.0;
    float chance = Hash(floor(grid));
    float spot = max(1.0 - length(fract(grid) - 0.5) * 3.0, 0.0);
    float star = spot * max(chance - 0.97, 0.0) * 33.0 * clamp(way.y * 4.0, 0.0, 1.0);
    float dither = fract(dot(gl_FragCoord.xy, vec2(0.755, 0.57))) - 0.5;
    result = vec4(SkyAt(way.y) + star * stars + dither / 255.0, 1);
}
)"};

// The vertex colour is multiplied by its alpha here and textures arrive already multiplied, so
// their product is too. The negative bias picks a sharper mipmap.
const Shader Shaders::Flat{R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 at;
out vec4 paint;

void main() {
    at = uv;
    paint = vec4(color.rgb * color.a, color.a);
    gl_Position = worldToClip * vec4(position, 1);
}
)",
                           R"(
in vec2 at;
in vec4 paint;
out vec4 result;

void main() {
    result = paint;
#ifdef TEXTURED
    result *= texture(picture, at, -0.4);
#endif
}
)"};

}  // namespace QZ::Vorlund::Engine
