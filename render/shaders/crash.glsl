#version 410 core
// Shattered glass (parts 8, 11, 12): a mesh of 8 x 8 cells, each cut into two triangles, with its
// corners knocked a little out of line, is laid over the picture. Every triangle is a shard that
// shows the picture through its own small shift, zoom and shade, drifting slowly with the time,
// and the shards' edges catch the light as thin bright wires. "crash_amount" mixes the shattered
// picture over the whole one (0 leaves the picture as it is).
// "renderTexture": the picture; "crash_amount": postprocess:cracks as a weight in [0, 1];
// "time": the part's seconds; "resolution": render size (scene).
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform float crash_amount;
uniform float time;
uniform vec2 resolution;

const float cellsAcross = 8.0;
const float cornerStray = 0.15;   // in cells: small enough that no triangle turns over
const float shardShift = 0.02;
const float shardZoom = 0.08;
const float shardShade = 0.3;
const float drift = 0.25;
const float wireWidth = 1.5;      // pixels
const vec3 wireLight = vec3(0.8);

vec3 hash3(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * vec3(0.1031, 0.1030, 0.0973));
    q += dot(q, q.yxz + 33.33);
    return fract((q.xxy + q.yzz) * q.zyx);
}

// A corner of the mesh in pixels.
vec2 corner(vec2 gridPoint)
{
    vec2 stray = (hash3(gridPoint).xy - 0.5) * 2.0 * cornerStray;
    return (gridPoint + stray) / cellsAcross * resolution;
}

float edgeSide(vec2 a, vec2 b, vec2 p)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

float segmentDistance(vec2 a, vec2 b, vec2 p)
{
    vec2 ab = b - a;
    float t = clamp(dot(p - a, ab) / dot(ab, ab), 0.0, 1.0);
    return length(p - a - ab * t);
}

struct Shard {
    bool found;
    vec3 seed;
    vec2 centre;       // pixels
    float wireDistance; // pixels to the nearest edge
};

Shard tryTriangle(Shard shard, vec2 a, vec2 b, vec2 c, vec2 id, vec2 p)
{
    if (shard.found) return shard;
    float s1 = edgeSide(a, b, p), s2 = edgeSide(b, c, p), s3 = edgeSide(c, a, p);
    bool inside = (s1 >= 0.0 && s2 >= 0.0 && s3 >= 0.0) || (s1 <= 0.0 && s2 <= 0.0 && s3 <= 0.0);
    if (!inside) return shard;
    float wire = min(segmentDistance(a, b, p), min(segmentDistance(b, c, p), segmentDistance(c, a, p)));
    return Shard(true, hash3(id * 1.37 + 11.0), (a + b + c) / 3.0, wire);
}

Shard tryCell(Shard shard, vec2 cell, vec2 p)
{
    vec2 c00 = corner(cell), c10 = corner(cell + vec2(1.0, 0.0));
    vec2 c01 = corner(cell + vec2(0.0, 1.0)), c11 = corner(cell + vec2(1.0, 1.0));
    if (hash3(cell + 0.5).z < 0.5) {
        shard = tryTriangle(shard, c00, c10, c11, cell * 2.0, p);
        return tryTriangle(shard, c00, c11, c01, cell * 2.0 + 1.0, p);
    }
    shard = tryTriangle(shard, c00, c10, c01, cell * 2.0, p);
    return tryTriangle(shard, c10, c11, c01, cell * 2.0 + 1.0, p);
}

// The shard under the pixel: mostly one of its own cell's two triangles, but near the cell's
// edges a corner may have strayed, so then the cells around it are searched too.
Shard findShard(vec2 p)
{
    vec2 home = floor(p / resolution * cellsAcross);
    Shard shard = tryCell(Shard(false, vec3(0.5), p, 0.0), home, p);
    for (int j = -1; j <= 1 && !shard.found; ++j)
        for (int i = -1; i <= 1 && !shard.found; ++i)
            if (i != 0 || j != 0) shard = tryCell(shard, home + vec2(i, j), p);
    return shard;
}

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec4 picture = texture(renderTexture, uv);
    if (crash_amount <= 0.0) {
        FragColor = picture;
        return;
    }

    Shard shard = findShard(gl_FragCoord.xy);
    vec3 seed = shard.seed;
    float sway = sin(time * drift * 6.28318 + seed.z * 6.28318);
    vec2 centre = shard.centre / resolution;
    vec2 shift = (seed.xy - 0.5) * 2.0 * shardShift * (1.0 + 0.3 * sway);
    float zoom = 1.0 + (seed.z - 0.5) * 2.0 * shardZoom;
    vec3 glass = texture(renderTexture, centre + (uv - centre) * zoom + shift).rgb;
    glass *= 1.0 + (seed.x - 0.5) * shardShade;
    glass += wireLight * (1.0 - smoothstep(0.0, wireWidth, shard.wireDistance));

    FragColor = vec4(mix(picture.rgb, glass, crash_amount), picture.a);
}
