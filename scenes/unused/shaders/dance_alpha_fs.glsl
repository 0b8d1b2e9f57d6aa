#version 330 core
// The VU dance's second dancer pass, blended over the first: a rim of the colour "custom_tex"
// holds at the mesh's texture coordinates, strongest where the surface turns away from the eye,
// cut to the pose sheet (nothing where the alpha of "custom_diffuse" is 0.1 or less) and flaring
// on the beat as "skull_jaw_x_angle" opens (fully at 20 degrees). The alpha carries the rim, so
// the opaque pass shows through the middle; with "u_use_fog" the rim fades with distance from
// "u_camera_pos".
// "custom_tex" (asset 52), "custom_diffuse" (the pose sheet, asset 29), "skull_jaw_x_angle",
// "u_use_fog", "u_camera_pos": the scene. The lights, the other switches, "u_emissive_color",
// "time", "resolution" and the mesh's "material" and maps are sent too and not read here.
in vec3 FragPos;
in vec3 Normal;
in vec2 TexCoords;

out vec4 FragColor;

uniform sampler2D custom_tex;
uniform sampler2D custom_diffuse;
uniform float skull_jaw_x_angle;
uniform bool u_use_fog;
uniform vec3 u_camera_pos;

const float cutAlpha = 0.1;
const float fullBeatAngle = 20.0;
const float rimSharpness = 2.0;
const float restRim = 0.35;
const float fogDensity = 0.08;

// A zero vector stays zero instead of becoming NaN.
vec3 unit(vec3 v)
{
    float len = length(v);
    return len > 0.0 ? v / len : vec3(0.0);
}

void main()
{
    vec4 sheet = texture(custom_diffuse, TexCoords);
    if (sheet.a <= cutAlpha) discard;
    vec3 normal = unit(gl_FrontFacing ? Normal : -Normal);
    vec3 toViewer = unit(u_camera_pos - FragPos);
    float rim = pow(1.0 - abs(dot(normal, toViewer)), rimSharpness);
    float beat = clamp(skull_jaw_x_angle / fullBeatAngle, 0.0, 1.0);
    float alpha = clamp(rim * (restRim + (1.0 - restRim) * beat), 0.0, 1.0);
    if (u_use_fog) alpha *= exp(-fogDensity * length(FragPos - u_camera_pos));
    FragColor = vec4(texture(custom_tex, TexCoords).rgb * (1.0 + beat), alpha);
}
