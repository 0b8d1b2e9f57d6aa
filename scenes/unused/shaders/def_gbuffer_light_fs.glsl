#version 330 core
// Lights each g-buffer pixel with the scene's point lights (the g-buffer warehouse, and the
// deferred shading scene as "ds_gbuffer_light_fs.glsl"): a little ambient, then for each
// light diffuse and Blinn-Phong specular, falling off as 1 / (1 + linear d + quadratic d^2).
// A pixel whose normal is shorter than one half (the warehouse's self-lit floor, whose normal is
// zero, and the cleared background) shows its albedo unlit.
// "gPosition", "gNormal", "gAlbedoSpec": units 0, 1, 2. "lights[i].Position", ".Color",
// ".Linear", ".Quadratic": the scene's seeded lights (at most lightCount); lights it does not
// send stay black. "viewPos": the camera position.
in vec2 TexCoords;

out vec4 FragColor;

struct Light {
    vec3 Position;
    vec3 Color;
    float Linear;
    float Quadratic;
};

const int lightCount = 32;  // both scenes' light count
const float ambient = 0.1;
const float shininess = 16.0;
const float tiny = 1e-4;    // below this a direction has no length to normalise

uniform sampler2D gPosition;
uniform sampler2D gNormal;
uniform sampler2D gAlbedoSpec;
uniform Light lights[lightCount];
uniform vec3 viewPos;

vec3 towards(vec3 v)
{
    return v / max(length(v), tiny);
}

void main()
{
    vec3 position = texture(gPosition, TexCoords).rgb;
    vec3 normal = texture(gNormal, TexCoords).rgb;
    vec4 albedoSpec = texture(gAlbedoSpec, TexCoords);
    if (dot(normal, normal) < 0.25) {
        FragColor = vec4(albedoSpec.rgb, 1.0);
        return;
    }
    vec3 n = normalize(normal);
    vec3 toEye = towards(viewPos - position);
    vec3 lit = albedoSpec.rgb * ambient;
    for (int i = 0; i < lightCount; ++i) {
        vec3 toLight = lights[i].Position - position;
        float d = length(toLight);
        vec3 l = towards(toLight);
        float diffuse = max(dot(n, l), 0.0);
        float specular = pow(max(dot(n, towards(l + toEye)), 0.0), shininess) * albedoSpec.a;
        float attenuation = 1.0 / (1.0 + lights[i].Linear * d + lights[i].Quadratic * d * d);
        lit += (albedoSpec.rgb * diffuse + specular) * lights[i].Color * attenuation;
    }
    FragColor = vec4(lit, 1.0);
}
