#version 330 core
// The sky: the cube map, dimmed, lifted with the scene's lights and flashed towards white.
// "skybox": the cube map on unit 0 (bound there by every sky pass). "u_dim_factor": the share
// of the sky that shows (0.35). "lightAdd": the track light_add x 0.125. "flash": white added
// (0 in every pass).
in vec3 direction;

out vec4 FragColor;

uniform samplerCube skybox;
uniform float u_dim_factor;
uniform float lightAdd;
uniform float flash;

void main()
{
    vec3 sky = texture(skybox, direction).rgb * u_dim_factor * (1.0 + lightAdd);
    FragColor = vec4(sky + vec3(flash), 1.0);
}
