#version 410 core
// part 8: the dot picture on a curved television screen. The picture is zoomed in, bent outwards
// from the centre, its red and blue split apart a little and its edges darkened; the graffiti
// backdrop covers it where the backdrop is not clear, and flickering noise is mixed in.
// "renderTexture": the picture; "grafitti_bg": the backdrop; "noise_amount": light:pl2_intensity
// as a weight in [0, 1]; "time": the part's seconds; "resolution": render size (scene).
// "texChannel0".."texChannel2" are bound and sent with the pass; the screen does not show them.
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform sampler2D grafitti_bg;
uniform sampler2D texChannel0;
uniform sampler2D texChannel1;
uniform sampler2D texChannel2;
uniform float noise_amount;
uniform float time;
uniform vec2 resolution;

const float zoom = 0.9;
const float bend = 0.2;
const float colourSplit = 0.0005;
const float backdropScale = 1.25;
const float backdropDrop = 0.115;
const float backdropThreshold = 0.1;

// A fresh random value per pixel and frame.
float pixelNoise(vec2 pixel, float t)
{
    return fract(sin(dot(pixel + fract(t) * vec2(113.1, 71.7), vec2(12.9898, 78.233))) * 43758.5453);
}

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec2 offset = (uv - 0.5) * zoom;
    vec2 screen = 0.5 + offset + offset * dot(offset, offset) * bend;

    vec3 colour = vec3(texture(renderTexture, screen + vec2(colourSplit, 0.0)).r,
                       texture(renderTexture, screen).g,
                       texture(renderTexture, screen - vec2(colourSplit, 0.0)).b);
    vec2 edge = screen * (1.0 - screen);
    colour *= pow(clamp(16.0 * edge.x * edge.y, 0.0, 1.0), 0.25);

    vec2 backdropUv = (uv - 0.5) * backdropScale + 0.5 + vec2(0.0, backdropDrop);
    vec4 backdrop = texture(grafitti_bg, backdropUv);
    bool onBackdrop = all(greaterThanEqual(backdropUv, vec2(0.0))) && all(lessThanEqual(backdropUv, vec2(1.0)));
    if (onBackdrop && backdrop.a > backdropThreshold) colour = mix(colour, backdrop.rgb, backdrop.a);

    float noise = pixelNoise(gl_FragCoord.xy, time);
    FragColor = vec4(mix(colour, vec3(noise), noise_amount), 1.0);
}
