#version 330 core
// The text cube of part 10, drawn over the finished picture without blending: the chosen text
// picture on every face, where it is clear the fragment is thrown away, so that only its
// lettering stands over the scene. Faces turned away from the viewer are a little darker, so
// that the cube reads as a solid as it turns.
// "texture_logo": the text picture (mic:mic_texture_1 or _2, scene). "time", "resolution" and the
// mesh's own samplers and material (Mesh::draw) are sent too and not read.
in vec3 Normal;
in vec2 TexCoords;

out vec4 FragColor;

uniform sampler2D texture_logo;

const float clearBelow = 0.5;  // alpha
const float sideShade = 0.6;   // of a face seen edge-on

void main()
{
    vec4 text = texture(texture_logo, TexCoords);
    if (text.a < clearBelow) discard;
    // The view only moves the world: a world normal along z faces the viewer.
    float len = length(Normal);
    float facing = len > 0.0 ? abs(Normal.z) / len : 1.0;
    FragColor = vec4(text.rgb * mix(sideShade, 1.0, facing), 1.0);
}
