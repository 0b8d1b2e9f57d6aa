// The scene base's lights as BaseDemoScreen::setLights sends them: one directional light and four
// point lights, each switched by "isactive"; and the pieces every lit shader needs with them.
struct DirLight {
    vec3 direction;
    vec3 ambient;
    vec3 diffuse;
    vec3 specular;
};

struct PointLight {
    vec3 position;
    vec3 ambient;
    vec3 diffuse;
    vec3 specular;
    float constant;
    float linear;
    float quadratic;
    bool isactive;
};

uniform DirLight dirLight;
uniform PointLight pointLights[4];

// A zero vector stays zero instead of becoming NaN.
vec3 unit(vec3 v)
{
    float len = length(v);
    return len > 0.0 ? v / len : vec3(0.0);
}

// How much of a point light is left at the distance.
float pointLightFalloff(PointLight light, float distance)
{
    return 1.0 / (light.constant + light.linear * distance + light.quadratic * distance * distance);
}
