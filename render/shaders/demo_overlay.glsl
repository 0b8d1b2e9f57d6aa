#version 330 core
// part 14's last pass: a picture sprayed over the frame like a stencilled tag. It lies over the
// picture by its own alpha times the opacity; spray specks of it wear away, it can be seen
// larger about the middle of the screen, and it can shake as if the lens were knocked.
// "renderTexture": the picture; "overlayTexture": the tag (asset 6); "u_a1": opacity in [0, 1]
// (0 hides the tag); "u_a2": wear in [0, 1], the share of specks gone (1 leaves none); "u_a3":
// zoom, at least 0 (the tag seen 1 + u_a3 times larger); "u_a4": shake, at least 0 (the tag
// jumps by up to u_a4 x 3 % of the screen, twelve times a second); "partTime" (the scene also
// sends the same seconds as "time"): the clock of the shake; "resolution": the render size.
// All from the spray-can tracks spraycan_a1 to spraycan_a4, bounded by the scene.
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform sampler2D overlayTexture;
uniform float u_a1;
uniform float u_a2;
uniform float u_a3;
uniform float u_a4;
uniform float partTime;
uniform vec2 resolution;

const float speckPixels = 3.0;
const float shakeReach = 0.03;
const float shakesPerSecond = 12.0;

float hash(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec4 picture = texture(renderTexture, uv);

    float shakeStep = floor(partTime * shakesPerSecond);
    vec2 shake = (vec2(hash(vec2(shakeStep, 1.0)), hash(vec2(shakeStep, 2.0))) - 0.5) * 2.0 * shakeReach * u_a4;
    vec2 tagUv = 0.5 + (uv - 0.5 - shake) / (1.0 + max(u_a3, 0.0));
    bool onTag = all(greaterThanEqual(tagUv, vec2(0.0))) && all(lessThanEqual(tagUv, vec2(1.0)));
    vec4 tag = onTag ? texture(overlayTexture, tagUv) : vec4(0.0);

    // A speck keeps its paint while its own number lies at or above the wear.
    float speck = hash(floor(gl_FragCoord.xy / speckPixels));
    float kept = speck >= u_a2 ? 1.0 : 0.0;

    FragColor = vec4(mix(picture.rgb, tag.rgb, tag.a * clamp(u_a1, 0.0, 1.0) * kept), picture.a);
}
