#version 330
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform vec2 resolution;

const float edgeThresholdMin = 0.0312;
const float edgeThresholdMax = 0.125;
// The edge walk's step count is a uniform holding its value, not a constant: the compiler unrolls
// a loop of constant count, and every fragment then took all twelve steps; as a loop the walk ends
// once every fragment drawn together has found both ends of its edge.
uniform int iterations = 12;
const float subpixelQuality = 0.75;

float luma(vec3 rgb)
{
    return sqrt(dot(rgb, vec3(0.299, 0.587, 0.114)));
}

float lumaAt(vec2 uv)
{
    return luma(textureLod(renderTexture, uv, 0.0).rgb);
}

// Texels the edge walk moves on by at step i.
float quality(int i)
{
    if (i < 5) return 1.0;
    if (i == 5) return 1.5;
    if (i < 10) return 2.0;
    if (i == 10) return 4.0;
    return 8.0;
}

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec2 texel = 1.0 / resolution;
    vec3 colourCentre = textureLod(renderTexture, uv, 0.0).rgb;
    float lumaCentre = luma(colourCentre);
    float lumaDown = luma(textureLodOffset(renderTexture, uv, 0.0, ivec2(0, -1)).rgb);
    float lumaUp = luma(textureLodOffset(renderTexture, uv, 0.0, ivec2(0, 1)).rgb);
    float lumaLeft = luma(textureLodOffset(renderTexture, uv, 0.0, ivec2(-1, 0)).rgb);
    float lumaRight = luma(textureLodOffset(renderTexture, uv, 0.0, ivec2(1, 0)).rgb);

    float lumaMin = min(lumaCentre, min(min(lumaDown, lumaUp), min(lumaLeft, lumaRight)));
    float lumaMax = max(lumaCentre, max(max(lumaDown, lumaUp), max(lumaLeft, lumaRight)));
    float lumaRange = lumaMax - lumaMin;
    if (lumaRange < max(edgeThresholdMin, lumaMax * edgeThresholdMax)) {
        FragColor = vec4(colourCentre, 1.0);
        return;
    }

    float lumaDownLeft = luma(textureLodOffset(renderTexture, uv, 0.0, ivec2(-1, -1)).rgb);
    float lumaUpRight = luma(textureLodOffset(renderTexture, uv, 0.0, ivec2(1, 1)).rgb);
    float lumaUpLeft = luma(textureLodOffset(renderTexture, uv, 0.0, ivec2(-1, 1)).rgb);
    float lumaDownRight = luma(textureLodOffset(renderTexture, uv, 0.0, ivec2(1, -1)).rgb);
    float lumaDownUp = lumaDown + lumaUp;
    float lumaLeftRight = lumaLeft + lumaRight;
    float lumaLeftCorners = lumaDownLeft + lumaUpLeft;
    float lumaDownCorners = lumaDownLeft + lumaDownRight;
    float lumaRightCorners = lumaDownRight + lumaUpRight;
    float lumaUpCorners = lumaUpRight + lumaUpLeft;

    float edgeHorizontal = abs(-2.0 * lumaLeft + lumaLeftCorners) + abs(-2.0 * lumaCentre + lumaDownUp) * 2.0
                           + abs(-2.0 * lumaRight + lumaRightCorners);
    float edgeVertical = abs(-2.0 * lumaUp + lumaUpCorners) + abs(-2.0 * lumaCentre + lumaLeftRight) * 2.0
                         + abs(-2.0 * lumaDown + lumaDownCorners);
    bool isHorizontal = edgeHorizontal >= edgeVertical;

    // Step across the edge toward the side with the larger gradient (down or left on a tie).
    float luma1 = isHorizontal ? lumaDown : lumaLeft;
    float luma2 = isHorizontal ? lumaUp : lumaRight;
    float gradient1 = luma1 - lumaCentre;
    float gradient2 = luma2 - lumaCentre;
    bool is1Steepest = abs(gradient1) >= abs(gradient2);
    float gradientScaled = 0.25 * max(abs(gradient1), abs(gradient2));
    float stepLength = isHorizontal ? texel.y : texel.x;
    float lumaLocalAverage;
    if (is1Steepest) {
        stepLength = -stepLength;
        lumaLocalAverage = 0.5 * (luma1 + lumaCentre);
    } else {
        lumaLocalAverage = 0.5 * (luma2 + lumaCentre);
    }
    vec2 currentUv = uv;
    if (isHorizontal)
        currentUv.y += stepLength * 0.5;
    else
        currentUv.x += stepLength * 0.5;

    // Walk both ways along the edge until the luma leaves the local average at each end.
    vec2 offset = isHorizontal ? vec2(texel.x, 0.0) : vec2(0.0, texel.y);
    vec2 uv1 = currentUv - offset * quality(0);
    vec2 uv2 = currentUv + offset * quality(0);
    float lumaEnd1 = lumaAt(uv1) - lumaLocalAverage;
    float lumaEnd2 = lumaAt(uv2) - lumaLocalAverage;
    bool reached1 = abs(lumaEnd1) >= gradientScaled;
    bool reached2 = abs(lumaEnd2) >= gradientScaled;
    if (!reached1) uv1 -= offset * quality(1);
    if (!reached2) uv2 += offset * quality(1);
    for (int i = 2; i < iterations && !(reached1 && reached2); ++i) {
        if (!reached1) lumaEnd1 = lumaAt(uv1) - lumaLocalAverage;
        if (!reached2) lumaEnd2 = lumaAt(uv2) - lumaLocalAverage;
        reached1 = abs(lumaEnd1) >= gradientScaled;
        reached2 = abs(lumaEnd2) >= gradientScaled;
        if (!reached1) uv1 -= offset * quality(i);
        if (!reached2) uv2 += offset * quality(i);
    }

    float distance1 = isHorizontal ? (uv.x - uv1.x) : (uv.y - uv1.y);
    float distance2 = isHorizontal ? (uv2.x - uv.x) : (uv2.y - uv.y);
    bool isDirection1 = distance1 < distance2;
    float distanceFinal = min(distance1, distance2);
    float pixelOffset = -distanceFinal / (distance1 + distance2) + 0.5;
    // Only an end whose luma varies the other way from the centre's marks the edge's end.
    bool isLumaCentreSmaller = lumaCentre < lumaLocalAverage;
    bool correctVariation = ((isDirection1 ? lumaEnd1 : lumaEnd2) < 0.0) != isLumaCentreSmaller;
    float finalOffset = correctVariation ? pixelOffset : 0.0;

    float lumaAverage = (1.0 / 12.0) * (2.0 * (lumaDownUp + lumaLeftRight) + lumaLeftCorners + lumaRightCorners);
    float subPixel = clamp(abs(lumaAverage - lumaCentre) / lumaRange, 0.0, 1.0);
    float subPixelSmooth = (-2.0 * subPixel + 3.0) * subPixel * subPixel;
    finalOffset = max(finalOffset, subPixelSmooth * subPixelSmooth * subpixelQuality);

    vec2 finalUv = uv;
    if (isHorizontal)
        finalUv.y += finalOffset * stepLength;
    else
        finalUv.x += finalOffset * stepLength;
    FragColor = vec4(textureLod(renderTexture, finalUv, 0.0).rgb, 1.0);
}
