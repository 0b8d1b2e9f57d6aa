#version 330 core
// Copies a picture unchanged: the pass-through and pre-render copy of the unused scenes.
// "renderTexture": the picture (the scene's copy passes); "resolution": the render size (common
// uniforms, which every copy pass sends). Pixels are found from gl_FragCoord, not from the quad's
// texture coordinates: the warehouse scenes draw their copy with a quad whose coordinates run
// from -0.5 to 0.5.
out vec4 FragColor;

uniform sampler2D renderTexture;
uniform vec2 resolution;

void main()
{
    FragColor = texture(renderTexture, gl_FragCoord.xy / resolution);
}
