#version 330
// The depth-of-field composite of the mesh parts. Each pixel's blur comes from its depth against
// the focal plane (thin-lens circle of confusion, 0 in focus to 1 at most); the picture is then
// gathered over a disc of that radius: the centre and two rings of taps, taps brighter than the
// threshold weighted up so highlights open into discs.
// "renderTex": the scene picture; "depthTex": its depth (0..1 of the mesh parts' projection,
// near 0.1, far 100); "resolution": the target size. Common uniforms: "focalDepth" (metres to
// the focal plane), "focalLength" (mm), "fstop", "u_coc" (circle of confusion, mm),
// "u_dof_blur_scale" (radius factor), "u_dof_threshold" and "u_dof_gain" (highlight weight),
// "u_dof_bias" (how much the outer ring counts less than the inner).
in vec2 TexCoords;

out vec4 FragColor;

uniform sampler2D renderTex;
uniform sampler2D depthTex;
uniform vec2 resolution;
uniform float focalDepth;
uniform float focalLength;
uniform float fstop;
uniform float u_coc;
uniform float u_dof_blur_scale;
uniform float u_dof_threshold;
uniform float u_dof_gain;
uniform float u_dof_bias;

const float clipNear = 0.1;
const float clipFar = 100.0;
const float maxRadius = 8.0;  // pixels, at full blur and blur scale 1
const int rings = 2;
const int tapsPerRing = 6;    // ring r has r x 6 taps
// Ring 1's six tap directions, then ring 2's twelve: (i + r / 2) x 360 / (6 r) degrees for tap i of
// ring r, kept as numbers rather than worked out per pixel.
const vec2 tapDirections[18] = vec2[](
    vec2(0.8660254, 0.5), vec2(0.0, 1.0), vec2(-0.8660254, 0.5),
    vec2(-0.8660254, -0.5), vec2(0.0, -1.0), vec2(0.8660254, -0.5),
    vec2(0.8660254, 0.5), vec2(0.5, 0.8660254), vec2(0.0, 1.0), vec2(-0.5, 0.8660254),
    vec2(-0.8660254, 0.5), vec2(-1.0, 0.0), vec2(-0.8660254, -0.5), vec2(-0.5, -0.8660254),
    vec2(0.0, -1.0), vec2(0.5, -0.8660254), vec2(0.8660254, -0.5), vec2(1.0, 0.0));
const vec3 lumaWeights = vec3(0.299, 0.587, 0.114);

// Metres from the eye of a depth-buffer value.
float eyeDistance(float depth)
{
    float z = depth * 2.0 - 1.0;
    return 2.0 * clipNear * clipFar / (clipFar + clipNear - z * (clipFar - clipNear));
}

// Thin lens: the image-side distance of the point against that of the focal plane, over the
// acceptable circle. A lens setting without an answer (NaN) gives no blur.
float blurAmount(float metres)
{
    float f = focalLength;
    float d = focalDepth * 1000.0;
    float o = metres * 1000.0;
    float a = (o * f) / (o - f);
    float b = (d * f) / (d - f);
    float c = (d - f) / (d * fstop * u_coc);
    float blur = abs(a - b) * c;
    return isnan(blur) ? 0.0 : clamp(blur, 0.0, 1.0);
}

void main()
{
    vec4 centre = texture(renderTex, TexCoords);
    float blur = blurAmount(eyeDistance(texture(depthTex, TexCoords).r));
    float radius = blur * maxRadius * u_dof_blur_scale;

    vec3 sum = centre.rgb;
    float total = 1.0;
    for (int ring = 1; ring <= rings; ++ring) {
        float ringFraction = float(ring) / float(rings);
        float ringWeight = mix(1.0, 1.0 - 0.5 * ringFraction, clamp(u_dof_bias, 0.0, 1.0));
        int taps = ring * tapsPerRing;
        int first = tapsPerRing * ring * (ring - 1) / 2;
        vec2 reach = radius * ringFraction / resolution;
        for (int i = 0; i < taps; ++i) {
            vec2 offset = tapDirections[first + i] * reach;
            vec3 tap = texture(renderTex, TexCoords + offset).rgb;
            float highlight = max(dot(tap, lumaWeights) - u_dof_threshold, 0.0);
            float weight = ringWeight * (1.0 + u_dof_gain * highlight * blur);
            sum += tap * weight;
            total += weight;
        }
    }
    FragColor = vec4(sum / total, centre.a);
}
