#version 330 core
out vec4 FragColor;
uniform sampler2D renderTexture;
uniform sampler2D overlayTexture;
uniform vec2 resolution;
uniform float partTime;

// The picture seen through text that slides in, then zooms while it drifts.
const float zoomStart = 5.62;

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    float t = partTime;
    float k = t < zoomStart ? 0.4 : 0.4 + (zoomStart - t) * 0.225;
    k = clamp(k, 0.0, 1.0);
    vec2 u = uv * k + vec2(-0.45, 0.32);
    if (t < zoomStart) {
        u.x += t * 0.2;
    } else {
        u.x += zoomStart * 0.2 - (zoomStart - t) * 0.125;
        u.y -= (zoomStart - t) * 0.125;
    }
    float a = texture(overlayTexture, u).g;
    vec4 p = texture(renderTexture, uv);
    FragColor = vec4(p.rgb * a, p.a);
}
