#version 450 core
// part 12's background: a bright radial gradient, 0.8 x (0.7, 0.75, 0.9) at the middle of the
// picture turning towards white by the square of the distance from it (in pixels x 0.0006123),
// with dark dust drifting over it. An eye flies down a gently winding tunnel (forward 0.5 a
// second from -3, swaying sideways by sin(0.35 t) x 0.5 and sin(0.45 t) x 0.5); along each view
// ray up to 49 layers of dots on a jittered grid are met (fewer once the haze has hidden the rest),
// the dots inside the tunnel left out, and each dot met takes 4.15 x a dark tint (at most 0.1),
// faded by the haze, off the gradient. Where the tunnel runs straight ahead the middle stays clear.
// "partTime", "resolution": common uniforms; "mirror_bg": the mirror overlay (scene), not sampled.
out vec4 FragColor;

uniform sampler2D mirror_bg;
uniform float partTime;
uniform vec2 resolution;

const vec3 middleColour = 0.8 * vec3(0.7, 0.75, 0.9);
const float gradientPerPixel = 0.0006123;
const vec3 dustTint = vec3(0.1, 0.09, 0.08);
const float dustWeight = 4.15;
const int dustLayers = 49;
const float layerSpacing = 0.5;
const float cellSize = 0.4;
const float dotRadius = 0.045;
const float tunnelRadius = 0.8;
const float wallDepth = 0.3;
const float haze = 0.3;        // the dust fades by exp(-haze x distance)
const float hidden = 0.02;     // dust fainter than this is not looked for
const float nearFade = 0.6;    // dots closer than this fade out, so none fills the screen
const float startDepth = -3.0;
const float forwardSpeed = 0.5;
const vec2 swayRate = vec2(0.35, 0.45);
const float swayReach = 0.5;

vec3 hash3(vec3 p)
{
    p = fract(p * vec3(0.1031, 0.1030, 0.0973));
    p += dot(p, p.yxz + 33.33);
    return fract((p.xxy + p.yxx) * p.zyx);
}

// The eye's path as a function of depth: at part time t it stands at depth -3 + 0.5 t.
vec2 tunnelCentre(float depth)
{
    float t = (depth - startDepth) / forwardSpeed;
    return sin(swayRate * t) * swayReach;
}

void main()
{
    vec2 fromMiddle = gl_FragCoord.xy - 0.5 * resolution;
    float d = length(fromMiddle) * gradientPerPixel;
    vec3 colour = mix(middleColour, vec3(1.0), min(d * d, 1.0));

    float eyeDepth = startDepth + forwardSpeed * partTime;
    vec3 eye = vec3(tunnelCentre(eyeDepth), eyeDepth);
    vec3 ray = normalize(vec3(fromMiddle / resolution.y, 1.0));
    float firstLayer = floor(eyeDepth / layerSpacing) + 1.0;

    // Layer by layer the ray goes the same distance further and the haze thins it by the same factor.
    float distance = (firstLayer * layerSpacing - eyeDepth) / ray.z;
    float stride = layerSpacing / ray.z;
    float fade = exp(-haze * distance);
    float thinning = exp(-haze * stride);
    float dust = 0.0;
    for (int i = 0; i < dustLayers && fade >= hidden; ++i, distance += stride, fade *= thinning) {
        float layer = firstLayer + float(i);
        vec3 p = eye + ray * distance;
        // Each layer's grid is shifted at random, so that the gaps between its rows do not line up.
        vec2 shift = hash3(vec3(layer, 7.0, 3.0)).xy;
        vec2 cell = floor(p.xy / cellSize + shift);
        vec3 jitter = hash3(vec3(cell, layer));
        vec2 dotCentre = (cell - shift + 0.2 + 0.6 * jitter.xy) * cellSize;
        float fromDot = length(p.xy - dotCentre);
        if (fromDot >= dotRadius) continue;
        float coverage = 1.0 - smoothstep(0.5 * dotRadius, dotRadius, fromDot);
        // Dust thickens over the tunnel's wall instead of being cut off in slivers.
        float wall = smoothstep(tunnelRadius, tunnelRadius + wallDepth, length(p.xy - tunnelCentre(p.z)));
        dust += coverage * wall * fade * smoothstep(0.0, nearFade, distance);
    }
    FragColor = vec4(max(colour - dustWeight * dustTint * dust, 0.0), 1.0);
}
