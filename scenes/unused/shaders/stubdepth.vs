#version 330 core
// The full-screen quad of the depth-aware passes (the second city scene's ray mix, the city
// scene's depth pass): each corner with the ray from the eye through it. Corners come from the
// quad's positions, not its texture coordinates, which some scenes set from -0.5 to 0.5.
// "invProjection", "invView": the frame's inverse projection and inverse view.
// Outputs: screenUv (0 to 1 over the target), eyeRay (eye space, reaching the far plane: its z
// is -far), worldRay (the same ray turned into world space; add it to the camera position).
layout (location = 0) in vec2 aPos;

out vec2 screenUv;
out vec3 eyeRay;
out vec3 worldRay;

uniform mat4 invProjection;
uniform mat4 invView;

void main()
{
    vec4 farPoint = invProjection * vec4(aPos, 1.0, 1.0);
    eyeRay = farPoint.xyz / farPoint.w;
    worldRay = mat3(invView) * eyeRay;
    screenUv = aPos * 0.5 + 0.5;
    // Off the far plane, so that a depth test against a cleared depth buffer keeps the quad.
    gl_Position = vec4(aPos, 0.0, 1.0);
}
