#version 330 core
// A billboard of parts 9 and 10: the image shown by its own alpha, a little brighter where a
// point light stands near it, with a soft band of light sweeping across it diagonally every
// "sweepPeriod" seconds of part time.
// "logo_texture": the image (assets 12 and 13); "time": the part time; "pointLights": the lights
// of BaseDemoScreen::setLights, which also sends "dirLight" and "viewPos" (not read). The parts
// also send "resolution" (not read).
in vec2 TexCoords;
in vec3 FragPos;

out vec4 FragColor;

struct PointLight {
    vec3 position;
    vec3 diffuse;
    float constant;
    float linear;
    float quadratic;
    bool isactive;
};

uniform sampler2D logo_texture;
uniform float time;
uniform PointLight pointLights[4];

const float sweepPeriod = 3.0;
const float sweepWidth = 0.08;
const float sweepGain = 0.6;
const float lightGain = 0.35;

void main()
{
    vec4 image = texture(logo_texture, TexCoords);

    vec3 glow = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        if (!pointLights[i].isactive) continue;
        float distance = length(pointLights[i].position - FragPos);
        glow += pointLights[i].diffuse /
                (pointLights[i].constant + pointLights[i].linear * distance + pointLights[i].quadratic * distance * distance);
    }

    float sweepAt = fract(time / sweepPeriod) * 3.0 - 1.0;  // from -1 to 2 across u + v
    float sweep = 1.0 - smoothstep(0.0, sweepWidth, abs((TexCoords.x + TexCoords.y) * 0.5 - sweepAt));
    vec3 colour = image.rgb * (1.0 + lightGain * glow) + sweepGain * sweep * image.a;
    FragColor = vec4(colour, image.a);
}
