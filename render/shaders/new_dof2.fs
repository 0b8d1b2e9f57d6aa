#version 410 core
// Depth of field of the television parts: each pixel gathers its neighbours on a golden-angle
// spiral, a neighbour counting as far out as its own blur reaches; the blur grows with the distance
// in 1/depth from the focus. The ray-march programs leave depth / 100 in alpha.
// The gather stops where no neighbour's blur reaches any more: such neighbours would only count as
// the average so far. Three small steps first find, per 8 x 8 tile, the largest blur among the
// pixels a gather from that tile can reach.
// "renderTexture": the ray-marched picture, or the tile picture of the step before (scene);
// "reachTexture": the tiles' reach for the gather (scene); "u_reach_step": 0 the gather, 1 each
// tile's largest blur, 2 and 3 that spread to the neighbouring tiles across and up (scene);
// "resolution": the render size (common).
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform sampler2D reachTexture;
uniform int u_reach_step;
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
const int tileSize = 8;
// A gather reaches 20 pixels: from anywhere in a tile, at most three tiles on.
const int tileSpread = 3;

float depthOf(vec4 texel)
{
    return max(texel.a * depthPerAlpha, minimumDepth);
}

float blurPixels(float depth)
{
    return min(abs(1.0 / focusDepth - 1.0 / depth) * blurPerInverseDepth, 1.0) * maxBlurPixels;
}

// The largest blur of the tile's pixels; the last row and column of tiles also take the pixels
// beyond the last whole tile.
float tileLargestBlur(ivec2 tile)
{
    ivec2 size = textureSize(renderTexture, 0);
    ivec2 lastTile = size / tileSize - 1;
    ivec2 from = tile * tileSize;
    ivec2 to = ivec2(tile.x == lastTile.x ? size.x : from.x + tileSize, tile.y == lastTile.y ? size.y : from.y + tileSize);
    float largest = 0.0;
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x)
            largest = max(largest, blurPixels(depthOf(texelFetch(renderTexture, ivec2(x, y), 0))));
    return largest;
}

float spreadLargestBlur(ivec2 tile, ivec2 direction)
{
    ivec2 last = textureSize(renderTexture, 0) - 1;
    float largest = 0.0;
    for (int step = -tileSpread; step <= tileSpread; ++step)
        largest = max(largest, texelFetch(renderTexture, clamp(tile + step * direction, ivec2(0), last), 0).r);
    return largest;
}

vec4 gather(ivec2 here)
{
    ivec2 last = textureSize(renderTexture, 0) - 1;
    vec4 centre = texelFetch(renderTexture, here, 0);
    float centreDepth = depthOf(centre);
    float centreBlur = blurPixels(centreDepth);
    ivec2 tile = min(here / tileSize, textureSize(reachTexture, 0) - 1);
    float reach = texelFetch(reachTexture, tile, 0).r;

    // The spiral turns by the golden angle each sample: a fixed rotation of the unit vector.
    const mat2 turn = mat2(cos(goldenAngle), sin(goldenAngle), -sin(goldenAngle), cos(goldenAngle));
    vec2 heading = vec2(1.0, 0.0);
    vec3 sum = centre.rgb;
    float count = 1.0;
    for (float radius = radiusStep; radius < maxBlurPixels && radius - 0.5 < reach; heading = turn * heading) {
        // The nearest pixel: as good for a blur this wide and much cheaper than filtering.
        ivec2 at = clamp(here + ivec2(round(heading * radius)), ivec2(0), last);
        vec4 neighbour = texelFetch(renderTexture, at, 0);
        float depth = depthOf(neighbour);
        float blur = blurPixels(depth);
        if (depth > centreDepth) blur = min(blur, centreBlur * behindLimit);
        // A neighbour whose blur does not reach this far counts as the average so far.
        float weight = smoothstep(radius - 0.5, radius + 0.5, blur);
        sum += mix(sum / count, neighbour.rgb, weight);
        count += 1.0;
        radius += radiusStep / radius;
    }
    return vec4(sum / count, 1.0);
}

void main()
{
    ivec2 here = ivec2(gl_FragCoord.xy);
    if (u_reach_step == 1)
        FragColor = vec4(tileLargestBlur(here));
    else if (u_reach_step == 2)
        FragColor = vec4(spreadLargestBlur(here, ivec2(1, 0)));
    else if (u_reach_step == 3)
        FragColor = vec4(spreadLargestBlur(here, ivec2(0, 1)));
    else
        FragColor = gather(here);
}
