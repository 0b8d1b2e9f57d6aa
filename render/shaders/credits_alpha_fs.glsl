#version 330 core
// The credits' light cone, added to the picture: the cone texture's colour with alpha from its
// red channel (green when "u_light_component" is 1) x the light amount x 1.5; nearly clear
// fragments are discarded, so a light amount of 0 leaves no trace.
// "u_credits_light_amount": credz:credits_light_amount; "u_light_component": part 4 sets 1;
// "texture_diffuse1": Mesh::draw.
in vec2 TexCoords;

out vec4 FragColor;

uniform sampler2D texture_diffuse1;
uniform float u_light_component;
uniform float u_credits_light_amount;

const float alphaBoost = 1.5;
const float visibleAlpha = 0.01;

void main()
{
    vec4 cone = texture(texture_diffuse1, TexCoords);
    float channel = u_light_component == 1.0 ? cone.g : cone.r;
    float alpha = channel * u_credits_light_amount * alphaBoost;
    if (alpha <= visibleAlpha) discard;
    FragColor = vec4(cone.rgb, alpha);
}
