#version 450 core
// The storm: a dark cloud deck hanging over the viewer, driven by the wind and lit through from a
// low sun, with the scene's four lights glowing inside it, over a black sea that mirrors the sky;
// haze thickens with depth along the view, and the sun leaves a flat glare streak on the lens.
// Ray-march pass: "invProjection", "invView", "cameraPos" (the ray), "u_clipNear", "u_clipFar"
// (how far it goes), "projection" and "modelView" (where the sun stands on the screen). Not read:
// "model", "u_depth_texture" and "u_screen_texture" (the target this pass draws into).
// Common uniforms: "resolution", "time" (music seconds, the wind).
// Scene: "u_camera" (the deck hangs at heights over the viewer's), "u_cameraForward" (the haze
// grows with depth along it), "u_obj_ofs" (moves the clouds), "noiseTexture" (their shapes),
// "r_ofs", "g_ofs", "b_ofs" (added to the sunlit cloud colour), "r_ofs2", "g_ofs2", "b_ofs2"
// (added to the shadowed cloud colour), "sun_x", "sun_y", "sun_z" (added to the sun's rest
// direction), "iMouse" (the sun follows it across the window), "lcol_1".."lcol_4" and
// "u_light_p1".."u_light_p4" (glows in the clouds: colour and position).
out vec4 FragColor;

uniform mat4 projection;
uniform mat4 modelView;
uniform mat4 invProjection;
uniform mat4 invView;
uniform vec3 cameraPos;
uniform float u_clipNear;
uniform float u_clipFar;
uniform vec2 resolution;
uniform float time;
uniform vec3 u_camera;
uniform vec3 u_cameraForward;
uniform vec3 u_obj_ofs;
uniform sampler2D noiseTexture;
uniform float r_ofs, g_ofs, b_ofs;
uniform float r_ofs2, g_ofs2, b_ofs2;
uniform float sun_x, sun_y, sun_z;
uniform vec2 iMouse;
uniform vec3 lcol_1, lcol_2, lcol_3, lcol_4;
uniform vec3 u_light_p1, u_light_p2, u_light_p3, u_light_p4;

const vec3 restSun = vec3(0.35, 0.22, -1.0);
const float deckBase = 0.9;  // over the viewer
const float deckTop = 3.4;
const float seaLevel = -1.0;
const int cloudSteps = 16;
const float cloudReach = 30.0;  // the farthest the deck is marched
const float shapeScale = 0.003;  // of the noise image per unit: a texel is a few units across
const vec2 wind = vec2(0.0012, 0.0004);  // of the noise image per second
const float coverage = 0.42;
const float density = 1.6;
const float shadowProbe = 0.8;  // units towards the sun
const float glowReach = 0.7;
const float hazeDensity = 0.022;
const vec3 litCloud = vec3(0.78, 0.76, 0.72);
const vec3 shadowCloud = vec3(0.10, 0.11, 0.14);
const vec3 zenith = vec3(0.05, 0.06, 0.09);
const vec3 horizon = vec3(0.30, 0.30, 0.32);
const vec3 sunColour = vec3(1.0, 0.85, 0.6);
const vec3 seaColour = vec3(0.01, 0.015, 0.02);
const float streakHeight = 60.0;  // falloff per picture height
const float streakLength = 2.5;
const float streakStrength = 0.2;

// The sun's direction: at rest low ahead, turned by the offsets and the mouse; never zero.
vec3 sunDirection()
{
    vec3 sun = restSun + vec3(sun_x, sun_y, sun_z) + vec3(iMouse / resolution, 0.0);
    return length(sun) > 1e-4 ? normalize(sun) : normalize(restSun);
}

// The deck's shapes without the finer octaves: enough to shade by.
float coarseCloudAt(vec3 p)
{
    vec3 q = p - u_obj_ofs;
    return max(texture(noiseTexture, q.xz * shapeScale + wind * time).r - coverage, 0.0) * density;
}

float fractalNoise(vec2 at)
{
    float sum = texture(noiseTexture, at).r * 0.5;
    sum += texture(noiseTexture, at * 2.03).r * 0.25;
    sum += texture(noiseTexture, at * 4.01).r * 0.125;
    return sum / 0.875;
}

// Cloud density at a point: the shapes thinned towards the deck's base and top.
float cloudAt(vec3 p)
{
    vec3 q = p - u_obj_ofs;
    float base = u_camera.y + deckBase;
    float height = (q.y - base) / (deckTop - deckBase);
    float profile = smoothstep(0.0, 0.25, height) * (1.0 - smoothstep(0.6, 1.0, height));
    float shape = fractalNoise(q.xz * shapeScale + wind * time);
    return max(shape - coverage, 0.0) * density * profile;
}

vec3 glow(vec3 p, vec3 position, vec3 colour)
{
    return colour * exp(-distance(p, position) / glowReach);
}

vec3 sky(vec3 direction, vec3 sun)
{
    vec3 colour = mix(horizon, zenith, sqrt(clamp(direction.y, 0.0, 1.0)));
    float towardsSun = max(dot(direction, sun), 0.0);
    return colour + sunColour * (pow(towardsSun, 400.0) * 4.0 + pow(towardsSun, 8.0) * 0.25);
}

// What the sea mirrors: the sky, dimmed where the deck's clouds stand over the point.
vec3 mirroredSky(vec3 onSea, vec3 mirrored, vec3 sun)
{
    float base = u_camera.y + u_obj_ofs.y + deckBase;
    vec3 underDeck = onSea + mirrored * ((base - onSea.y) / mirrored.y);
    float cover = clamp(cloudAt(underDeck + vec3(0.0, 0.5, 0.0)) * 3.0, 0.0, 1.0);
    return mix(sky(mirrored, sun), shadowCloud + vec3(r_ofs2, g_ofs2, b_ofs2), cover);
}

// The deck from below, front to back; rgb = light, a = how much it covers.
vec4 clouds(vec3 origin, vec3 direction, vec3 sun)
{
    if (direction.y <= 1e-3) return vec4(0.0);
    float base = u_camera.y + u_obj_ofs.y + deckBase;
    float top = u_camera.y + u_obj_ofs.y + deckTop;
    float enter = max((base - origin.y) / direction.y, u_clipNear);
    float leave = min(min((top - origin.y) / direction.y, cloudReach), u_clipFar);
    if (leave <= enter) return vec4(0.0);
    float stride = (leave - enter) / float(cloudSteps);
    vec3 lit = litCloud + vec3(r_ofs, g_ofs, b_ofs);
    vec3 shadowed = shadowCloud + vec3(r_ofs2, g_ofs2, b_ofs2);
    vec3 light = vec3(0.0);
    float transmittance = 1.0;
    // Each pixel starts its samples at its own offset: noise instead of bands between steps.
    float jitter = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453);
    for (int i = 0; i < cloudSteps; ++i) {
        vec3 p = origin + direction * (enter + (float(i) + jitter) * stride);
        float d = cloudAt(p);
        if (d <= 0.0) continue;
        float sunlit = exp(-coarseCloudAt(p + sun * shadowProbe) * 4.0);
        vec3 colour = mix(shadowed, lit, sunlit);
        colour += glow(p, u_light_p1, lcol_1) + glow(p, u_light_p2, lcol_2) + glow(p, u_light_p3, lcol_3) +
                  glow(p, u_light_p4, lcol_4);
        float absorbed = 1.0 - exp(-d * stride);
        light += transmittance * absorbed * colour;
        transmittance *= 1.0 - absorbed;
        if (transmittance < 0.02) break;
    }
    return vec4(light, 1.0 - transmittance);
}

// A thin horizontal glare through the sun's place on the screen, when the sun is ahead.
vec3 sunStreak(vec2 uv, vec3 sun)
{
    vec4 onScreen = projection * modelView * vec4(sun, 0.0);
    if (onScreen.w <= 0.0) return vec3(0.0);
    vec2 offset = (uv - (onScreen.xy / onScreen.w * 0.5 + 0.5)) * vec2(resolution.x / resolution.y, 1.0);
    return sunColour * streakStrength * exp(-abs(offset.y) * streakHeight - abs(offset.x) * streakLength);
}

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec4 eye = invProjection * vec4(2.0 * uv - 1.0, -1.0, 1.0);
    vec3 direction = normalize((invView * vec4(eye.xyz, 0.0)).xyz);
    vec3 origin = cameraPos;
    vec3 sun = sunDirection();

    vec3 colour;
    float along;
    if (direction.y < -1e-3) {
        // The sea mirrors the sky, more so at a grazing angle.
        along = (seaLevel - origin.y) / direction.y;
        vec3 mirrored = reflect(direction, vec3(0.0, 1.0, 0.0));
        float fresnel = pow(1.0 - max(-direction.y, 0.0), 5.0);
        colour = mix(seaColour, mirroredSky(origin + direction * along, mirrored, sun), 0.1 + 0.6 * fresnel);
        if (along > u_clipFar) colour = horizon;
    } else {
        along = cloudReach;
        vec4 deck = clouds(origin, direction, sun);
        colour = sky(direction, sun) * (1.0 - deck.a) + deck.rgb;
    }
    float depth = max(along * dot(direction, u_cameraForward), 0.0);
    colour = mix(colour, horizon, 1.0 - exp(-hazeDensity * depth)) + sunStreak(uv, sun);
    FragColor = vec4(colour, 1.0);
}
