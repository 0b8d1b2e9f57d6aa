// Distance-field pieces: a box with rounded edges (half size, edge radius) and a smooth union
// of two distances blending over k.
float roundedBox(vec3 p, vec3 halfSize, float rounding)
{
    vec3 q = abs(p) - halfSize + rounding;
    return length(max(q, 0.0)) + min(max(q.x, max(q.y, q.z)), 0.0) - rounding;
}

float smoothUnion(float a, float b, float k)
{
    float h = clamp(0.5 + 0.5 * (b - a) / k, 0.0, 1.0);
    return mix(b, a, h) - k * h * (1.0 - h);
}
