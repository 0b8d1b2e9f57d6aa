#version 410 core
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform vec2 resolution;
uniform float time;

float hash(float n)
{
    return fract(sin(n) * 753.5453123);
}

// Value noise: a step in x adds 1 to the lattice index, in y 157, in z 113.
float noise(vec3 x)
{
    vec3 p = floor(x);
    vec3 f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    float n = p.x + p.y * 157.0 + 113.0 * p.z;
    return mix(mix(mix(hash(n + 0.0), hash(n + 1.0), f.x), mix(hash(n + 157.0), hash(n + 158.0), f.x), f.y),
               mix(mix(hash(n + 113.0), hash(n + 114.0), f.x), mix(hash(n + 270.0), hash(n + 271.0), f.x), f.y),
               f.z);
}

float fbm(vec3 x)
{
    return noise(x) + noise(2.0 * x) / 2.0 + noise(4.0 * x) / 4.0 + noise(8.0 * x) / 8.0 + noise(16.0 * x) / 16.0;
}

// The noise of one cell, moving with the scaled time and offset in all three axes.
float cellNoise(vec2 cell, float t, float speed, float offset)
{
    return fbm(vec3(cell, t * speed) + offset);
}

// Blocks of the middle window jump and darken now and then; the whole picture is doubled.
void main()
{
    vec2 pos = gl_FragCoord.xy / resolution;
    float add = 0.0;
    float dark = 0.0;
    if (pos.x > 0.3 && pos.x < 0.8 && pos.y > 0.3 && pos.y < 0.8) {
        float s = abs(sin(0.2 * time));
        s *= s;
        s *= s;
        float amount = clamp(s * s, 0.0, 1.0) * 0.28;
        float t = 0.4 * time;
        vec2 block = floor(pos / vec2(0.07, 0.04));
        vec2 line = floor(pos / vec2(0.014, 0.01));
        float offX = step(0.8, cellNoise(block, t, 1.0, 0.0));
        float signX = step(0.8, cellNoise(block, t, 1.23, 30.0)) * 2.0 - 1.0;
        float offY = step(0.8, cellNoise(block, t, 0.995, 20.0));
        float signY = step(0.8, cellNoise(block, t, 1.23, -30.0)) * 2.0 - 1.0;
        float scale = step(0.8, cellNoise(block, t, 2.44, -129.0)) * 0.08;
        float on = step(0.0, amount - clamp(cellNoise(block, t, 3.84, -83.0), 0.0, 1.0) * 0.24);
        pos += vec2(offX * signX, offY * signY) * scale * on;
        add = step(0.8, cellNoise(line, t, 1.0, 0.0)) * 0.01 * amount;
        dark = step(0.8, cellNoise(block, t, 1.0, -30.0)) * amount;
    }
    FragColor = vec4(texture(renderTexture, pos).rgb * 2.0 * (1.0 - dark) + add, 1.0);
}
