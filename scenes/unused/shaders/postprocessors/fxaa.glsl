#version 330 core
// Fast approximate anti-aliasing, the light form: where the luma of the four diagonal neighbours
// (read half a pixel away) shows an edge, the picture is averaged along the edge's direction, two
// taps close in and, when that stays within the neighbourhood's luma range, two more further out.
// Flat regions pass unchanged. The billboard particle scene's anti-aliasing pass; the city scene
// builds it and never draws it.
// "renderTexture": the picture (the scene); "resolution": its size in pixels (common uniforms).
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform vec2 resolution;

const float reduceMin = 1.0 / 128.0;
const float reduceMul = 1.0 / 8.0;
const float spanMax = 8.0;  // pixels
const float edgeContrast = 1.0 / 32.0;

float luma(vec3 rgb)
{
    return dot(rgb, vec3(0.299, 0.587, 0.114));
}

vec3 tap(vec2 uv)
{
    return texture(renderTexture, uv).rgb;
}

void main()
{
    vec2 pixel = 1.0 / resolution;
    vec2 uv = gl_FragCoord.xy * pixel;
    vec4 centre = texture(renderTexture, uv);
    float nw = luma(tap(uv + vec2(-0.5, 0.5) * pixel));
    float ne = luma(tap(uv + vec2(0.5, 0.5) * pixel));
    float sw = luma(tap(uv + vec2(-0.5, -0.5) * pixel));
    float se = luma(tap(uv + vec2(0.5, -0.5) * pixel));
    float m = luma(centre.rgb);
    float lowest = min(m, min(min(nw, ne), min(sw, se)));
    float highest = max(m, max(max(nw, ne), max(sw, se)));
    if (highest - lowest < max(edgeContrast, highest * reduceMul)) {
        FragColor = centre;
        return;
    }

    // Across the luma slope: the direction the edge runs.
    vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.25 * reduceMul, reduceMin);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-spanMax), vec2(spanMax)) * pixel;

    vec3 near = 0.5 * (tap(uv - dir / 6.0) + tap(uv + dir / 6.0));
    vec3 far = 0.5 * near + 0.25 * (tap(uv - dir * 0.5) + tap(uv + dir * 0.5));
    float farLuma = luma(far);
    vec3 result = farLuma < lowest || farLuma > highest ? near : far;
    FragColor = vec4(result, centre.a);
}
