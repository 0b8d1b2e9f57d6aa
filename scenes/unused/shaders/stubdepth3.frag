#version 330 core
// The city scene's depth pass: the rasterised picture set in a night haze by its depth, with a
// small glowing orb circling the object offset ("u_obj_ofs" + "lightPos") that lights the
// surfaces around it. Per pixel: the surface point rebuilt from the depth, haze thickening with
// distance, each fixed point light scattering a halo into the haze where the ray passes it (and
// shining as a star where nothing hides it), the orb where it is nearer than the scene with a
// glow up to the surface, and the orb's light on the surface (normals from the depth's slopes).
// Alpha keeps the depth-buffer value of what the pixel shows: the depth transfer carries it on.
// "u_screen_texture", "u_depth_texture": the scene's colour and depth (near "near", far "far").
// "model": the orb's placement (its scale sizes the orb); "modelView": world to eye space;
// "projection": the frame's, so the orb's depth compares with the depth buffer's; "cameraPos":
// the eye in world space. "lightPos": the orb's offset from "u_obj_ofs". "u_obj1_col": the orb's
// colour; "u_obj2_col": the colour of its glow and of its light on the surfaces.
// "pointLights" (setFixedLights: no active flag, all four shine). From stubdepth.vs: screenUv,
// eyeRay, worldRay.
in vec2 screenUv;
in vec3 eyeRay;
in vec3 worldRay;

out vec4 FragColor;

struct PointLight {
    vec3 position;
    vec3 ambient;
    vec3 diffuse;
    vec3 specular;
    float constant;
    float linear;
    float quadratic;
};

uniform sampler2D u_screen_texture;
uniform sampler2D u_depth_texture;
uniform mat4 model;
uniform mat4 modelView;
uniform mat4 projection;
uniform float near;
uniform float far;
uniform vec3 cameraPos;
uniform vec3 lightPos;
uniform vec3 u_obj_ofs;
uniform vec3 u_obj1_col;
uniform vec3 u_obj2_col;
uniform PointLight pointLights[4];

const vec3 hazeColour = vec3(0.04, 0.06, 0.11);
const float hazeDensity = 0.012;    // per metre
const float haloRadius = 0.7;       // metres around a point light
const float haloStrength = 0.35;
const float starSharpness = 4000.0; // how tight a light's own point is
const float orbRadius = 0.25;
const float orbBrightness = 1.5;
const float glowRadius = 1.0;
const float glowStrength = 0.6;
const float orbLightReach = 0.5;    // quadratic falloff of the orb's light, per square metre
const float noHit = 1e30;

vec3 direction(vec3 v)
{
    return dot(v, v) > 0.0 ? normalize(v) : vec3(0.0);
}

// Metres in front of the eye of a depth-buffer value.
float eyeDistance(float depth)
{
    float z = depth * 2.0 - 1.0;
    return 2.0 * near * far / max(far + near - z * (far - near), 1e-6);
}

// Distance along the unit ray from the origin to the sphere's near side, or noHit.
float hitDistance(vec3 dir, vec3 centre, float radius)
{
    float b = dot(dir, centre);
    float h = b * b - dot(centre, centre) + radius * radius;
    if (h < 0.0) return noHit;
    float t = b - sqrt(h);
    return t > 0.0 ? t : noHit;
}

// Distance from the point to the ray's stretch between 0 and reach.
float passingDistance(vec3 dir, vec3 point, float reach)
{
    return distance(dir * clamp(dot(dir, point), 0.0, reach), point);
}

void main()
{
    vec4 scene = texture(u_screen_texture, screenUv);
    float depth = texture(u_depth_texture, screenUv).r;
    bool sky = depth >= 1.0;
    // eyeRay reaches the far plane; the surface lies that share of the way along it.
    float share = eyeDistance(depth) / far;
    float reach = length(eyeRay) * share;
    vec3 dir = direction(worldRay);
    vec3 surface = cameraPos + worldRay * share;

    // The orb's light on the surface.
    vec3 orb = u_obj_ofs + lightPos;
    vec3 colour = scene.rgb;
    vec3 normal = direction(cross(dFdx(surface), dFdy(surface)));
    if (!sky) {
        if (dot(normal, cameraPos - surface) < 0.0) normal = -normal;
        vec3 toOrb = orb - surface;
        float facing = max(dot(normal, direction(toOrb)), 0.0);
        colour += scene.rgb * u_obj2_col * facing / (1.0 + orbLightReach * dot(toOrb, toOrb));
    }

    // Haze, with the point lights scattered into it along the ray up to the surface.
    vec3 haze = hazeColour;
    for (int i = 0; i < 4; ++i) {
        PointLight light = pointLights[i];
        vec3 toLight = light.position - cameraPos;
        float d = passingDistance(dir, toLight, reach);
        float falloff = 1.0 / max(light.constant + light.linear * d + light.quadratic * d * d, 1e-4);
        haze += (light.ambient + light.diffuse * falloff * exp(-d * d / (haloRadius * haloRadius))) * haloStrength;
        if (dot(toLight, toLight) < reach * reach)
            colour += light.specular * pow(max(dot(dir, direction(toLight)), 0.0), starSharpness);
    }
    float thickness = 1.0 - exp(-hazeDensity * (sky ? far : reach));
    colour = mix(colour, haze, thickness);

    // The orb, where it is nearer than the scene, and its glow up to whatever is nearer.
    vec3 eyeDir = direction(eyeRay);
    vec3 orbEye = (modelView * vec4(orb, 1.0)).xyz;
    float radius = orbRadius * length(vec3(model[0]));
    float t = hitDistance(eyeDir, orbEye, radius);
    float nearest = min(reach, t);
    float glow = exp(-pow(passingDistance(eyeDir, orbEye, nearest) / glowRadius, 2.0));
    colour += u_obj2_col * glowStrength * glow;
    float shown = depth;
    if (t < reach) {
        colour = u_obj1_col * orbBrightness;
        vec4 hit = projection * vec4(eyeDir * t, 1.0);
        shown = hit.z / hit.w * 0.5 + 0.5;
    }
    FragColor = vec4(colour, shown);
}
