// Throwing triangles off a geometry stage's mesh: the unit normal of the projected triangle, a
// divergence-free curl-noise swirl to scale the throw by and a turn about the diagonal (1, 1, 1)
// to scatter neighbours apart.
const vec3 turnAxis = vec3(0.57735027);
const float curlStep = 0.1;

vec3 mod289(vec3 x) { return x - floor(x * (1.0 / 289.0)) * 289.0; }
vec4 mod289(vec4 x) { return x - floor(x * (1.0 / 289.0)) * 289.0; }
vec4 permute(vec4 x) { return mod289(((x * 34.0) + 1.0) * x); }
vec4 taylorInvSqrt(vec4 r) { return 1.79284291400159 - 0.85373472095314 * r; }

// 3D simplex noise in about [-1, 1].
float simplexNoise(vec3 v)
{
    const vec2 C = vec2(1.0 / 6.0, 1.0 / 3.0);
    const vec4 D = vec4(0.0, 0.5, 1.0, 2.0);
    vec3 i = floor(v + dot(v, C.yyy));
    vec3 x0 = v - i + dot(i, C.xxx);
    vec3 g = step(x0.yzx, x0.xyz);
    vec3 l = 1.0 - g;
    vec3 i1 = min(g.xyz, l.zxy);
    vec3 i2 = max(g.xyz, l.zxy);
    vec3 x1 = x0 - i1 + C.xxx;
    vec3 x2 = x0 - i2 + C.yyy;
    vec3 x3 = x0 - D.yyy;
    i = mod289(i);
    vec4 p = permute(permute(permute(i.z + vec4(0.0, i1.z, i2.z, 1.0)) + i.y + vec4(0.0, i1.y, i2.y, 1.0)) + i.x +
                     vec4(0.0, i1.x, i2.x, 1.0));
    vec3 ns = (1.0 / 7.0) * D.wyz - D.xzx;
    vec4 j = p - 49.0 * floor(p * ns.z * ns.z);
    vec4 xs = floor(j * ns.z);
    vec4 ys = floor(j - 7.0 * xs);
    vec4 x = xs * ns.x + ns.yyyy;
    vec4 y = ys * ns.x + ns.yyyy;
    vec4 h = 1.0 - abs(x) - abs(y);
    vec4 b0 = vec4(x.xy, y.xy);
    vec4 b1 = vec4(x.zw, y.zw);
    vec4 s0 = floor(b0) * 2.0 + 1.0;
    vec4 s1 = floor(b1) * 2.0 + 1.0;
    vec4 sh = -step(h, vec4(0.0));
    vec4 a0 = b0.xzyw + s0.xzyw * sh.xxyy;
    vec4 a1 = b1.xzyw + s1.xzyw * sh.zzww;
    vec3 g0 = vec3(a0.xy, h.x);
    vec3 g1 = vec3(a0.zw, h.y);
    vec3 g2 = vec3(a1.xy, h.z);
    vec3 g3 = vec3(a1.zw, h.w);
    vec4 norm = taylorInvSqrt(vec4(dot(g0, g0), dot(g1, g1), dot(g2, g2), dot(g3, g3)));
    g0 *= norm.x;
    g1 *= norm.y;
    g2 *= norm.z;
    g3 *= norm.w;
    vec4 m = max(0.6 - vec4(dot(x0, x0), dot(x1, x1), dot(x2, x2), dot(x3, x3)), 0.0);
    m = m * m;
    return 42.0 * dot(m * m, vec4(dot(g0, x0), dot(g1, x1), dot(g2, x2), dot(g3, x3)));
}

// Three unrelated noise fields as a vector potential.
vec3 potential(vec3 p)
{
    return vec3(simplexNoise(p), simplexNoise(p + vec3(31.4, 47.2, 12.9)), simplexNoise(p + vec3(-23.1, 17.7, 61.3)));
}

// The curl of the potential by central differences: a divergence-free swirl.
vec3 curlNoise(vec3 p)
{
    vec3 dx = vec3(curlStep, 0.0, 0.0);
    vec3 dy = vec3(0.0, curlStep, 0.0);
    vec3 dz = vec3(0.0, 0.0, curlStep);
    vec3 x0 = potential(p - dx), x1 = potential(p + dx);
    vec3 y0 = potential(p - dy), y1 = potential(p + dy);
    vec3 z0 = potential(p - dz), z1 = potential(p + dz);
    vec3 curl = vec3((y1.z - y0.z) - (z1.y - z0.y), (z1.x - z0.x) - (x1.z - x0.z), (x1.y - x0.y) - (y1.x - y0.x));
    return curl / (2.0 * curlStep);
}

// Rodrigues' turn of v about the unit diagonal.
vec3 turnAboutDiagonal(vec3 v, float angle)
{
    float c = cos(angle);
    float s = sin(angle);
    return v * c + cross(turnAxis, v) * s + turnAxis * dot(turnAxis, v) * (1.0 - c);
}

// The unit normal of the incoming triangle in clip space; zero for a degenerate one, which then
// stays rather than sending NaN corners on.
vec3 projectedFaceNormal()
{
    vec3 faceNormal = cross(gl_in[1].gl_Position.xyz - gl_in[0].gl_Position.xyz,
                            gl_in[2].gl_Position.xyz - gl_in[0].gl_Position.xyz);
    float area = length(faceNormal);
    return area > 0.0 ? faceNormal / area : vec3(0.0);
}
