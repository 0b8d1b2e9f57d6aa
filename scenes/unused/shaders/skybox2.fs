#version 330 core
// The sky of the particle warehouses: the sky of skybox.fs under a cool haze that thickens
// towards the horizon, so the additive particles stand out against a calm band.
// "skybox": the cube map on unit 0. "u_dim_factor": the share of the sky that shows (0.35).
// "lightAdd": the track light_add x 0.125. "flash": white added (0 in every pass).
in vec3 direction;

out vec4 FragColor;

uniform samplerCube skybox;
uniform float u_dim_factor;
uniform float lightAdd;
uniform float flash;

const vec3 hazeColour = vec3(0.3, 0.35, 0.45);
const float hazeFalloff = 6.0;  // how fast the haze thins above and below the horizon

void main()
{
    vec3 sky = texture(skybox, direction).rgb * u_dim_factor * (1.0 + lightAdd);
    float haze = exp(-abs(normalize(direction).y) * hazeFalloff);
    FragColor = vec4(mix(sky, hazeColour, haze) + vec3(flash), 1.0);
}
