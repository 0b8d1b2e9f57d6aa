#version 410 core
// Depth of field of the television parts: each pixel gathers its neighbours on a golden-angle
// spiral, a neighbour counting as far out as its own blur reaches; the blur grows with the distance
// in 1/depth from the focus. The ray-march programs leave depth / 100 in alpha.
// "renderTexture": the ray-marched picture (scene); "resolution": the render size (common).
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform vec2 resolution;

const float depthPerAlpha = 100.0;
// Alpha 0 would put the depth at 0 and divide by it; the floor gives the largest blur instead.
const float minimumDepth = 0.001;
const float focusDepth = 1.1;
const float blurPerInverseDepth = 0.25;
const float maxBlurPixels = 20.0;
const float goldenAngle = 2.39996323;
const float radiusStep = 0.9;
// A neighbour behind the centre may not blur it more than this many times its own blur.
const float behindLimit = 2.0;

float depthOf(vec4 texel)
{
    return max(texel.a * depthPerAlpha, minimumDepth);
}

float blurPixels(float depth)
{
    return min(abs(1.0 / focusDepth - 1.0 / depth) * blurPerInverseDepth, 1.0) * maxBlurPixels;
}

void main()
{
    ivec2 here = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(renderTexture, 0) - 1;
    vec4 centre = texelFetch(renderTexture, here, 0);
    float centreDepth = depthOf(centre);
    float centreBlur = blurPixels(centreDepth);

    // The spiral turns by the golden angle each sample: a fixed rotation of the unit vector.
    const mat2 turn = mat2(cos(goldenAngle), sin(goldenAngle), -sin(goldenAngle), cos(goldenAngle));
    vec2 heading = vec2(1.0, 0.0);
    vec3 sum = centre.rgb;
    float count = 1.0;
    float radius = radiusStep;
    for (; radius < maxBlurPixels; heading = turn * heading) {
        // The nearest pixel: as good for a blur this wide and much cheaper than filtering.
        ivec2 at = clamp(here + ivec2(round(heading * radius)), ivec2(0), last);
        vec4 neighbour = texelFetch(renderTexture, at, 0);
        float depth = depthOf(neighbour);
        float blur = blurPixels(depth);
        if (depth > centreDepth) blur = min(blur, centreBlur * behindLimit);
        // A neighbour whose blur does not reach this far counts as the average so far.
        float reach = smoothstep(radius - 0.5, radius + 0.5, blur);
        sum += mix(sum / count, neighbour.rgb, reach);
        count += 1.0;
        radius += radiusStep / radius;
    }
    FragColor = vec4(sum / count, 1.0);
}
