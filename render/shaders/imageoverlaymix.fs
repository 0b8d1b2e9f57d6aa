#version 330 core
out vec4 FragColor;
uniform sampler2D renderTexture;
uniform sampler2D overlayTexture;
uniform vec2 resolution;
uniform float time;

// A faint white glow of the overlay that sways sideways.
void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec4 p = texture(renderTexture, uv);
    float a = texture(overlayTexture, vec2(uv.x + sin(time) * 0.0125, uv.y)).g * 0.06125;
    FragColor = vec4(mix(p.rgb, vec3(1.0), a), p.a);
}
