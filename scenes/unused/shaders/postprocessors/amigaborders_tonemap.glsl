#version 330 core
// The last pass to the window of the unused particle, city and noise particle scenes: the
// picture tone-mapped with a filmic curve inside a border, as on an old home computer's screen,
// the border crossed by slow, dim copper-coloured raster bars.
// "renderTexture": the picture; "resolution": the window size in pixels (both the scene, after
// the common uniforms); "time": music seconds (common uniforms), moves the bars.
uniform sampler2D renderTexture;
uniform vec2 resolution;
uniform float time;

out vec4 FragColor;

const float borderOfHeight = 0.04;  // the border's width on every side, as a part of the height
const float barsPerPixel = 0.045;
const float barSpeed = 1.5;
const vec3 barColour = vec3(0.30, 0.15, 0.04);

// Narkowicz's fit of the ACES filmic curve.
vec3 filmic(vec3 c)
{
    return clamp((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);
}

void main()
{
    float border = resolution.y * borderOfHeight;
    vec2 inside = (gl_FragCoord.xy - border) / (resolution - 2.0 * border);
    if (any(lessThan(inside, vec2(0.0))) || any(greaterThan(inside, vec2(1.0)))) {
        float bar = 0.5 + 0.5 * sin(gl_FragCoord.y * barsPerPixel + time * barSpeed);
        FragColor = vec4(barColour * bar * bar, 1.0);
        return;
    }
    vec3 picture = max(texture(renderTexture, inside).rgb, vec3(0.0));
    FragColor = vec4(filmic(picture), 1.0);
}
