#version 330 core
// A polished floor: the sky picture mirrored in it, the logo laid over it in tiles, brightest
// around one point and darker with distance from it.
// "backgroundTexture": the frame's sky picture at the render size; "logoTexture": the logo;
// "camera": the point the floor is brightest around; "resolution": the render size (common
// uniforms).
// Location 0 is the floor's colour. Drawn into a g-buffer, location 1 is its normal and 2 its
// albedo: the zero normal tells the lighting pass that the floor lights itself, and the pass
// shows its albedo as it is (location 0, the position there, is not read for such a pixel).
in vec2 TexCoords;
in vec3 WorldPos;

layout (location = 0) out vec4 FragColor;
layout (location = 1) out vec4 gNormal;
layout (location = 2) out vec4 gAlbedoSpec;

uniform sampler2D backgroundTexture;
uniform sampler2D logoTexture;
uniform vec3 camera;
uniform vec2 resolution;

const float logoTiles = 8.0;       // logos along each side of the floor
const float logoStrength = 0.5;
const float reflectance = 0.8;
const float fadeRate = 0.004;      // per square unit of distance from "camera"
const float farBrightness = 0.25;  // what is left of the floor far away

void main()
{
    vec2 screen = gl_FragCoord.xy / resolution;
    vec3 mirrored = texture(backgroundTexture, vec2(screen.x, 1.0 - screen.y)).rgb * reflectance;
    vec4 logo = texture(logoTexture, fract(TexCoords * logoTiles));
    vec3 toPoint = WorldPos - camera;
    float brightness = farBrightness + (1.0 - farBrightness) / (1.0 + fadeRate * dot(toPoint, toPoint));
    vec3 colour = mix(mirrored, logo.rgb, logo.a * logoStrength) * brightness;
    FragColor = vec4(colour, 1.0);
    gNormal = vec4(0.0);
    gAlbedoSpec = vec4(colour, 0.0);
}
