#version 330 core
// The warehouse scenes' depth-of-field composite, lighter than the mesh parts' one: each pixel
// is averaged with two rings of four taps, as wide as its defocus, |1/distance - 1/focalDepth|
// (dioptres), times the lens's aperture focalLength / fstop. Pixels are found from gl_FragCoord,
// so the quad's texture coordinates (-0.5 to 0.5 in the warehouses) do not matter.
// "renderTex": the scene picture; "depthTex": its depth (near 0.1, far 100); "resolution": the
// target size. Common uniforms: "focalDepth" (metres), "focalLength" (mm), "fstop",
// "u_dof_blur_scale" (radius factor).
out vec4 FragColor;

uniform sampler2D renderTex;
uniform sampler2D depthTex;
uniform vec2 resolution;
uniform float focalDepth;
uniform float focalLength;
uniform float fstop;
uniform float u_dof_blur_scale;

const float clipNear = 0.1;
const float clipFar = 100.0;
const float maxRadius = 6.0;  // pixels
const vec2 ring[4] = vec2[](vec2(1.0, 0.0), vec2(0.0, 1.0), vec2(-1.0, 0.0), vec2(0.0, -1.0));

float eyeDistance(float depth)
{
    float z = depth * 2.0 - 1.0;
    return 2.0 * clipNear * clipFar / (clipFar + clipNear - z * (clipFar - clipNear));
}

// Pixels of blur; a lens setting without an answer (a zero focus or f-stop) gives none.
float blurRadius(float metres)
{
    float defocus = abs(1.0 / metres - 1.0 / focalDepth);
    float radius = defocus * focalLength / fstop * u_dof_blur_scale;
    return isnan(radius) || isinf(radius) ? 0.0 : clamp(radius, 0.0, maxRadius);
}

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec4 centre = texture(renderTex, uv);
    float radius = blurRadius(eyeDistance(texture(depthTex, uv).r));
    vec3 sum = centre.rgb;
    // Taps stay inside the picture, whatever the texture's wrap mode.
    vec2 lowest = 0.5 / resolution;
    vec2 highest = 1.0 - lowest;
    for (int i = 0; i < 4; ++i) {
        vec2 outer = ring[i] * radius / resolution;
        vec2 inner = vec2(outer.x - outer.y, outer.x + outer.y) * 0.35355;  // half as far, turned 45 degrees
        sum += texture(renderTex, clamp(uv + outer, lowest, highest)).rgb +
               texture(renderTex, clamp(uv + inner, lowest, highest)).rgb;
    }
    FragColor = vec4(sum / 9.0, 1.0);
}
