#version 330 core
// The microphone bodies of parts 9 and 10, drawn blended: a glassy shell over the body's
// texture. The shell mirrors a studio made up here (a dark floor, a dim wall and two bright
// light strips along the horizon, seen by the reflected eye ray), strongest at grazing angles,
// where the body also turns opaque; head-on it lets the picture behind show through. The body
// itself takes the directional light. No cube map: Mesh::draw fills the units from 0 with the
// body's 2D textures.
// "dirLight", "viewPos": BaseDemoScreen::setLights, which also sends "pointLights" (not read: the
// strips stand for the lights); "material", "texture_diffuse1", "texture_specular1": Mesh::draw.
// "time", "resolution" and "u_camera_pos" are sent too and not read ("viewPos" holds the eye).
in vec3 FragPos;
in vec3 Normal;
in vec2 TexCoords;

out vec4 FragColor;

struct DirLight {
    vec3 direction;
    vec3 ambient;
    vec3 diffuse;
    vec3 specular;
};

#include "mesh_material.glsl"

uniform DirLight dirLight;
uniform vec3 viewPos;

const vec3 studioFloor = vec3(0.03, 0.03, 0.04);
const vec3 studioWall = vec3(0.12, 0.13, 0.16);
const vec3 studioStrip = vec3(2.2, 2.1, 1.9);
const float stripHeight = 0.25;  // of the reflected ray's height, above the horizon
const float stripWidth = 0.06;
const float bodyShade = 0.6;
const float reflectivity = 0.04;  // head-on; 1 at grazing angles
const float headOnAlpha = 0.45;

vec3 unit(vec3 v)
{
    float len = length(v);
    return len > 0.0 ? v / len : vec3(0.0);
}

vec3 studio(vec3 ray)
{
    vec3 backdrop = mix(studioFloor, studioWall, smoothstep(-0.2, 0.1, ray.y));
    float strip = 1.0 - smoothstep(0.0, stripWidth, abs(ray.y - stripHeight));
    float sides = smoothstep(0.2, 0.6, abs(ray.x));
    return backdrop + studioStrip * strip * sides;
}

void main()
{
    vec3 base = material.is_solid ? material.diffuse_color : texture(texture_diffuse1, TexCoords).rgb;
    float shine = material.has_specular ? texture(texture_specular1, TexCoords).r : 1.0;
    vec3 normal = unit(gl_FrontFacing ? Normal : -Normal);
    vec3 toViewer = unit(viewPos - FragPos);

    vec3 light = dirLight.ambient + dirLight.diffuse * max(dot(normal, unit(-dirLight.direction)), 0.0);

    float grazing = 1.0 - max(dot(normal, toViewer), 0.0);
    float fresnel = reflectivity + (1.0 - reflectivity) * pow(grazing, 5.0);
    vec3 mirrored = studio(reflect(-toViewer, normal)) * shine;
    vec3 colour = mix(base * light * bodyShade, mirrored, fresnel);
    FragColor = vec4(colour, mix(headOnAlpha, 1.0, fresnel));
}
