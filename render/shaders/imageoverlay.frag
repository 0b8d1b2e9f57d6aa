#version 330 core
out vec4 FragColor;
uniform sampler2D renderTexture;
uniform sampler2D overlayTexture;
uniform vec2 resolution;

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec4 p = texture(renderTexture, uv);
    vec4 o = texture(overlayTexture, uv);
    FragColor = vec4(mix(p.rgb, o.rgb, o.a), p.a);
}
