#version 410 core
// Depth of field of the television parts: each pixel gathers its neighbours on a golden-angle
// spiral, a neighbour counting as far out as its own blur reaches; the blur grows with the distance
// in 1/depth from the focus. The ray-march programs leave depth / 100 in alpha.
// "renderTexture": the ray-marched picture (scene); "resolution": the render size (common).
in vec2 TexCoords;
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
    vec2 pixel = 1.0 / resolution;
    vec4 centre = texture(renderTexture, TexCoords);
    float centreDepth = depthOf(centre);
    float centreBlur = blurPixels(centreDepth);

    vec3 sum = centre.rgb;
    float count = 1.0;
    float radius = radiusStep;
    for (float angle = 0.0; radius < maxBlurPixels; angle += goldenAngle) {
        vec4 neighbour = texture(renderTexture, TexCoords + vec2(cos(angle), sin(angle)) * pixel * radius);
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
