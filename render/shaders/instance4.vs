#version 330 core
// Instanced dots (part 17): one small quad per point of an image's point cloud, turned to face the
// camera. Each dot rests near its pixel, the image upright and centred, jittered per point by an
// amount that breathes with the part time and spread a little in depth. From 11.05 s the dots
// blend, over 2 s, towards places that simplex noise drives along each point's angle, while that
// spread and depth grow by 52 and 16 x 52 image pixels a second: the image flies apart.
// "modelViewMatrix", "projectionMatrix", "textureResolution" (the image's size in pixels): scene;
// "partTime", "time": common uniforms.
layout (location = 0) in vec3 aPos;
layout (location = 1) in vec2 aTexCoords;
layout (location = 2) in vec3 aOffset;   // the point's pixel (x, y, 0), rows counted from the top
layout (location = 3) in float aAngle;   // radians in [0, pi)
layout (location = 4) in float aIndex;   // the point's number

uniform mat4 modelViewMatrix;
uniform mat4 projectionMatrix;
uniform vec2 textureResolution;
uniform float partTime;
uniform float time;

out vec2 TexCoords;
out float PointNumber;

const float pi = 3.14159265;
const float unitsPerPixel = 0.125;
const float restDepth = 8.0;
const float breakUpStart = 11.05;
const float breakUpBlend = 2.0;
const float spreadPerSecond = 52.0;
const float depthPerSecond = 16.0 * 52.0;

vec3 hash3(float n)
{
    return fract(sin(vec3(n, n + 1.31, n + 2.67) * vec3(12.9898, 78.233, 37.719)) * 43758.5453);
}

vec3 permute(vec3 x)
{
    return mod((x * 34.0 + 1.0) * x, 289.0);
}

// 2D simplex noise in about [-1, 1].
float simplex(vec2 v)
{
    const vec4 c = vec4(0.211324865405187, 0.366025403784439, -0.577350269189626, 0.024390243902439);
    vec2 i = floor(v + dot(v, c.yy));
    vec2 x0 = v - i + dot(i, c.xx);
    vec2 i1 = x0.x > x0.y ? vec2(1.0, 0.0) : vec2(0.0, 1.0);
    vec4 x12 = x0.xyxy + c.xxzz;
    x12.xy -= i1;
    i = mod(i, 289.0);
    vec3 p = permute(permute(i.y + vec3(0.0, i1.y, 1.0)) + i.x + vec3(0.0, i1.x, 1.0));
    vec3 m = max(0.5 - vec3(dot(x0, x0), dot(x12.xy, x12.xy), dot(x12.zw, x12.zw)), 0.0);
    m = m * m * m * m;
    vec3 x = 2.0 * fract(p * c.www) - 1.0;
    vec3 h = abs(x) - 0.5;
    vec3 a0 = x - floor(x + 0.5);
    m *= 1.79284291400159 - 0.85373472095314 * (a0 * a0 + h * h);
    vec3 g = vec3(a0.x * x0.x + h.x * x0.y, a0.yz * x12.xz + h.yz * x12.yw);
    return 130.0 * dot(m, g);
}

void main()
{
    vec3 random = hash3(aIndex);
    float noise = simplex(vec2(aIndex * 0.013, partTime * 0.5));
    float jitter = 2.0 + 1.5 * cos(pi * partTime);

    // Image rows run downwards; the dots stand the image upright about its centre.
    vec3 pixel = vec3(aOffset.x - 0.5 * textureResolution.x, 0.5 * textureResolution.y - aOffset.y, 0.0);
    vec3 rest = pixel + vec3((random.xy - 0.5) * jitter, (random.z - 0.5) * restDepth + noise);

    float flying = max(partTime - breakUpStart, 0.0);
    vec2 direction = vec2(cos(aAngle), sin(aAngle));
    float along = simplex(vec2(aAngle * 3.0, aIndex * 0.007 + partTime * 0.2));
    float deep = simplex(vec2(aIndex * 0.011, aAngle + partTime * 0.1));
    vec3 away = rest + vec3(direction * along * spreadPerSecond * flying, deep * depthPerSecond * flying);
    vec3 centre = mix(rest, away, clamp(flying / breakUpBlend, 0.0, 1.0)) * unitsPerPixel;

    vec4 viewCentre = modelViewMatrix * vec4(centre, 1.0);
    vec2 corner = aPos.xy * unitsPerPixel * (noise + 2.0);
    gl_Position = projectionMatrix * (viewCentre + vec4(corner, 0.0, 0.0));
    TexCoords = aTexCoords;
    PointNumber = aIndex;
}
