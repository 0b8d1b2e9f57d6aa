#version 330 core
// A picture with an overlay laid over it by the overlay's alpha, the overlay sampled in screen
// coordinates.
// "texChannel0": the picture; "overlay": the overlay image; "resolution": the target size
// (part 5's main-pass background).
in vec2 TexCoords;

out vec4 FragColor;

uniform sampler2D texChannel0;
uniform sampler2D overlay;
uniform vec2 resolution;

void main()
{
    vec4 picture = texture(texChannel0, TexCoords);
    vec4 layer = texture(overlay, gl_FragCoord.xy / resolution);
    FragColor = vec4(mix(picture.rgb, layer.rgb, layer.a), picture.a);
}
