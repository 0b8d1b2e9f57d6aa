#version 450 core
// part 1: up to twelve shaded balls on fixed curves, seen by a fixed camera of this program's own,
// some blinking as lights with glowing halos and a laser between the first two blinking ones; under
// them a grey ground, the wheel turning with the music and the overlay; scan lines and a coloured
// gradient on top. The pass's camera uniforms are not read.
// "resolution", "time" (music seconds): common uniforms. Scene: "u_obj_ofs" (moves every ball),
// "balls_overlay", "balls_wheel", "wheels_blend" (the wheel's value; the balls show only at exactly
// 0), "intro_num_balls" (balls drawn: the loop runs while its counter is below it, at most 12).
out vec4 FragColor;

uniform vec2 resolution;
uniform float time;
uniform vec3 u_obj_ofs;
uniform sampler2D balls_overlay;
uniform sampler2D balls_wheel;
uniform float wheels_blend;
uniform float intro_num_balls;

const int maxBalls = 12;
const float noHit = 1e9;

const vec3 eye = vec3(0.0, 0.5, 5.0);
const vec3 target = vec3(0.0, 0.0, 0.0);
const float focalLength = 1.9;
const vec3 lightDirection = vec3(0.48, 0.64, 0.6); // unit length, towards the light

const vec3 groundCentre = vec3(0.34);
const vec3 groundEdge = vec3(0.16);
const float wheelTurnRate = 0.35; // radians per second of music

const float ballRadius = 0.24;
const vec3 ballColour = vec3(0.55, 0.6, 0.7);
const vec3 blinkColour = vec3(1.0, 0.25, 0.1);
const float blinkRate = 5.0;
const float haloReach = 0.35;
const vec3 laserColour = vec3(1.0, 0.1, 0.05);
const float laserWidth = 0.012;
const int laserFrom = 1; // the first two blinking balls
const int laserTo = 4;

const float scanLineWidth = 1.5; // pixels
const vec3 scanLineColour = vec3(0.08, 0.12, 0.1);

// Every third ball, from the second on, blinks.
bool blinks(int i)
{
    return i % 3 == 1;
}

float blinkLevel(int i)
{
    return pow(0.5 + 0.5 * sin(time * blinkRate + float(i) * 1.7), 4.0);
}

// Each ball on its own Lissajous curve around the origin.
vec3 ballCentre(int i)
{
    float k = float(i);
    vec3 rate = vec3(0.43 + 0.07 * k, 0.61 + 0.05 * mod(k * 7.0, 5.0), 0.37 + 0.04 * mod(k * 5.0, 7.0));
    vec3 phase = vec3(k * 2.1, k * 1.3 + 0.5, k * 0.7 + 1.1);
    return vec3(2.4, 1.1, 1.4) * sin(time * rate + phase) + u_obj_ofs;
}

// Distance along the ray to the sphere, or noHit.
float hitSphere(vec3 origin, vec3 ray, vec3 centre)
{
    vec3 oc = origin - centre;
    float b = dot(oc, ray);
    float h = b * b - dot(oc, oc) + ballRadius * ballRadius;
    if (h < 0.0) return noHit;
    float t = -b - sqrt(h);
    return t > 0.0 ? t : noHit;
}

// Distance from the ray to the segment a-b, and the distance along the ray where they come closest.
vec2 raySegmentDistance(vec3 origin, vec3 ray, vec3 a, vec3 b)
{
    vec3 ab = b - a;
    vec3 ao = origin - a;
    float rayAb = dot(ray, ab);
    float denominator = dot(ab, ab) - rayAb * rayAb;
    float s = clamp((dot(ao, ab) - dot(ao, ray) * rayAb) / max(denominator, 1e-6), 0.0, 1.0);
    float t = max(dot(a + s * ab - origin, ray), 0.0);
    return vec2(length(origin + t * ray - (a + s * ab)), t);
}

vec3 ground(vec2 fromCentre)
{
    return mix(groundCentre, groundEdge, smoothstep(0.1, 0.9, length(fromCentre)));
}

// The wheel turned about the picture's centre, kept round whatever the picture's shape.
vec4 wheel(vec2 fromCentre)
{
    float angle = time * wheelTurnRate;
    vec2 turned = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * fromCentre;
    vec2 uv = turned * vec2(resolution.y / resolution.x, 1.0) + 0.5;
    bool inside = all(greaterThanEqual(uv, vec2(0.0))) && all(lessThanEqual(uv, vec2(1.0)));
    return inside ? texture(balls_wheel, uv) : vec4(0.0);
}

vec3 shadeBall(int i, vec3 point, vec3 ray)
{
    vec3 normal = normalize(point - ballCentre(i));
    float diffuse = max(dot(normal, lightDirection), 0.0);
    float specular = pow(max(dot(reflect(ray, normal), lightDirection), 0.0), 32.0);
    vec3 lit = ballColour * (0.15 + 0.85 * diffuse) + vec3(specular);
    return blinks(i) ? mix(lit, blinkColour * 2.0, blinkLevel(i)) : lit;
}

// The balls, their halos and the laser over the colour behind them.
vec3 balls(vec3 behind, vec2 screen)
{
    vec3 forward = normalize(target - eye);
    vec3 right = normalize(cross(forward, vec3(0.0, 1.0, 0.0)));
    vec3 up = cross(right, forward);
    vec3 ray = normalize(screen.x * right + screen.y * up + focalLength * forward);

    float nearest = noHit;
    int nearestBall = -1;
    vec3 glow = vec3(0.0);
    for (int i = 0; i < maxBalls; ++i) {
        if (float(i) >= intro_num_balls) break;
        vec3 centre = ballCentre(i);
        float t = hitSphere(eye, ray, centre);
        if (t < nearest) {
            nearest = t;
            nearestBall = i;
        }
        float missedBy = max(length(cross(ray, centre - eye)) - ballRadius, 0.0);
        float strength = blinks(i) ? 0.2 + 0.8 * blinkLevel(i) : 0.15;
        glow += (blinks(i) ? blinkColour : ballColour) * strength * exp(-missedBy / haloReach * 4.0);
    }

    vec3 colour = nearestBall < 0 ? behind : shadeBall(nearestBall, eye + nearest * ray, ray);
    if (float(laserTo) < intro_num_balls) {
        vec2 beam = raySegmentDistance(eye, ray, ballCentre(laserFrom), ballCentre(laserTo));
        if (beam.y < nearest) colour += laserColour * exp(-beam.x / laserWidth) * 1.5;
    }
    return colour + glow;
}

vec3 scanLines(float y)
{
    float y1 = fract(time * 0.17) * resolution.y;
    float y2 = fract(time * 0.29 + 0.4) * resolution.y;
    float near = min(abs(y - y1), abs(y - y2));
    return scanLineColour * (1.0 - smoothstep(0.0, scanLineWidth, near));
}

void main()
{
    vec2 uv = gl_FragCoord.xy / resolution;
    vec2 fromCentre = (gl_FragCoord.xy - 0.5 * resolution) / resolution.y;

    vec3 colour = ground(fromCentre);
    vec4 wheelTexel = wheel(fromCentre);
    colour = mix(colour, vec3(wheels_blend) - wheelTexel.rgb, wheelTexel.a);
    vec4 overlay = texture(balls_overlay, uv);
    colour = mix(colour, overlay.rgb, overlay.a);
    if (wheels_blend == 0.0) colour = balls(colour, 2.0 * fromCentre);

    colour += scanLines(gl_FragCoord.y);
    colour += vec3(0.10, 0.02, 0.14) * uv.y + vec3(0.0, 0.06, 0.08) * (1.0 - uv.x);
    FragColor = vec4(colour, 1.0);
}
