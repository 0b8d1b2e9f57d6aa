#version 330 core
// The billboard particle scene's cards: the card picture in a rounded window whose edge softens
// and whose light spreads thinner as the card leaves the focus, tinted a little per card.
// "particleTexture": the card picture (the scene). From blurp.vs: TexCoords, Defocus, Hue.
in vec2 TexCoords;
in float Defocus;
in float Hue;

out vec4 FragColor;

uniform sampler2D particleTexture;

const float sharpEdge = 0.04;   // width of the edge's fade in focus, as a share of the card
const float softEdge = 0.45;    // and at full defocus
const float spread = 0.6;       // how much thinner a card's light is at full defocus
const float tintShare = 0.3;

vec3 hueColour(float h)
{
    return clamp(abs(mod(h * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
}

void main()
{
    vec4 card = texture(particleTexture, TexCoords);
    float edge = mix(sharpEdge, softEdge, Defocus);
    float window = 1.0 - smoothstep(0.5 - edge, 0.5, distance(TexCoords, vec2(0.5)));
    vec3 colour = card.rgb * mix(vec3(1.0), hueColour(Hue), tintShare);
    FragColor = vec4(colour, card.a * window * (1.0 - spread * Defocus));
}
