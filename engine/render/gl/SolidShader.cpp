#include "engine/render/gl/Shaders.h"

namespace QZ::Vorlund::Engine {

// The sun, the sky's light and the rim are worked out for each vertex; the rest for each pixel.
const Shader Shaders::Solid{R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 mapping;  // uv, and the size of the wall
layout(location = 3) in vec4 color;
layout(location = 4) in float glow;
uniform mat4 placement;
uniform vec4 tint, windowGrid;
uniform vec3 ambientAbove, ambientBelow, sunWay, sunColor, emission, rim;
uniform float unlit;
out vec4 shaded, fromEye;  // the latter's w is the height in the mesh
out vec3 albedo, facing, pattern;

void main() {
    vec3 world = (placement * vec4(position, 1)).xyz;
    mat3 axes = mat3(placement);
    vec3 squares = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    facing = normalize(axes * (normal / squares));
    fromEye = vec4(world - eye, position.y);

    vec4 paint = color * tint;
    float own = max(glow, unlit);
    albedo = paint.rgb * max(1.0 - own, 0.0);
    vec3 light = mix(ambientBelow, ambientAbove, facing.y * 0.5 + 0.5) +
                 sunColor * max(-dot(facing, sunWay), 0.0);
    float edge = 1.0 - abs(dot(facing, normalize(fromEye.xyz)));
    shaded = vec4(albedo * light + paint.rgb * own + emission + rim * edge * edge, paint.a);

    pattern = vec3(mapping.xy, 0);
#ifdef WINDOWS
    vec2 wall = mapping.zw * sqrt(vec2(abs(normal.x) > 0.7 ? squares.z : squares.x, squares.y));
    float seed = dot(vec4(wall, placement[3].xz), vec4(7, 3, 1.3, 2.9)) + normal.x * 5.0;
    pattern = vec3(mapping.xy * floor(wall / windowGrid.xy), mod(floor(seed), 97.0) + 0.5);
#endif
    gl_Position = worldToClip * vec4(world, 1);
}
)",
                            R"(
uniform int lightCount;
uniform vec4 lightPlaces[MOST_LIGHTS];  // from the eye; w is one over the square of the range
uniform vec4 lightColors[MOST_LIGHTS];
uniform vec4 windowGrid;   // the spacing, and the share of it that is pane
uniform vec4 windowColor;  // w is the share that is lit
uniform vec3 otherWindowColor;
uniform vec4 fill;  // its colour, and its height
uniform vec3 look;  // the gloss, 1 unless opaque, 1 unless additive
in vec4 shaded, fromEye;
in vec3 albedo, facing, pattern;
out vec4 result;

vec3 WithWindows(vec3 wall) {
    vec2 cell = floor(pattern.xy) + floor(pattern.z) * 7.0, within = fract(pattern.xy) - 0.5;
    vec2 blur = max(fwidth(pattern.xy), 0.001);
    vec2 inside = clamp((windowGrid.zw * 0.5 - abs(within)) / blur + 0.5, 0.0, 1.0);
    float chance = Hash(cell), kind = fract(chance * 37.0);
    vec3 lit = (kind < 0.75 ? windowColor.rgb : otherWindowColor) *
               (0.8 + 0.45 * fract(kind * 13.0) + within.y * 0.5);
    vec3 dark = wall * 0.45 + horizon * (0.16 + within.y * 0.2);
    return mix(wall, chance < windowColor.w ? lit : dark, inside.x * inside.y);
}

vec3 FromLights(vec3 way) {
    vec3 normal = normalize(facing), mirrored = reflect(way, normal), sum = vec3(0);
    for (int i = 0; i < lightCount; ++i) {
        vec3 toLight = lightPlaces[i].xyz - fromEye.xyz;
        float square = dot(toLight, toLight);
        float reach = max(1.0 - square * lightPlaces[i].w, 0.0);
        toLight *= inversesqrt(square + 0.001);
        vec3 answer = albedo * reach * max(dot(normal, toLight) * 0.85 + 0.15, 0.0);
#ifdef GLOSS
        float shine = max(dot(mirrored, toLight), 0.0);
        answer += look.x * 0.5 * shine / (40.0 - 39.0 * shine);
#endif
        sum += lightColors[i].rgb * answer * reach;
    }
    return sum;
}

void main() {
    float range = length(fromEye.xyz);
    vec3 way = fromEye.xyz / range;
    vec4 color = shaded;
#ifdef LIGHTS
    color.rgb += FromLights(way);
#endif
#ifdef TEXTURED
    vec4 texel = texture(picture, pattern.xy);
    color *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
#ifdef WINDOWS
    color.rgb = WithWindows(color.rgb);
#endif
    color.rgb += fill.rgb * clamp((fill.w - fromEye.w) * 40.0, 0.0, 1.0);
    // What is too bright for the screen turns white, as it does in a photograph.
    color.rgb = min(color.rgb + max(max(color.r, max(color.g, color.b)) - 1.0, 0.0) * 0.25, 1.0);
    color.rgb = mix(color.rgb, SkyAt(way.y) * look.z, FogAt(range));
    result = vec4(color.rgb, look.z) * mix(1.0, color.a, look.y);
}
)"};

}  // namespace QZ::Vorlund::Engine
