/*
 * GLSL for five kinds of drawing: lit meshes, the ground, depth only, a full-screen sky, and
 * falling particles. Each vertex stage feeds the fragment stage after it through outputs matched
 * by name, so a renamed one must change on both sides. The mesh and ground stages pass on a shadow
 * position in clip space, and their fragments bring it to 0..1 for the map lookup. Both also
 * square the same fog fraction, so a mesh and the ground under it fade alike. The sky needs no
 * vertex data.
 */
#pragma once
// The world's shader sources (bodies only; ShaderProgram adds the version line for GL or GLES).

namespace fen::shaders {

// With INSTANCED defined, each copy's world matrix comes from attributes 4 to 7 (props placed by
// uniform scales, so the matrix itself turns their normals). With WAVES, the surface rolls (water).
inline constexpr const char* litVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
#ifdef INSTANCED
layout(location = 4) in mat4 aModel;
#else
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
#endif
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uWaves;
uniform float uTime;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
out vec4 vShadow;
void main() {
#ifdef INSTANCED
    mat4 model = aModel;
    vec3 normal = mat3(aModel) * aNormal;
#else
    mat4 model = uModel;
    vec3 normal = mat3(uNormalMatrix) * aNormal;
#endif
    vec4 world = model * vec4(aPosition, 1.0);
    if (uWaves > 0.0) {
        // Two swells crossing, a few centimetres high, and the normal tilted with their slopes.
        float a = world.x * 0.35 + uTime * 1.3, b = world.z * 0.27 - uTime * 1.1;
        world.y += (sin(a) + sin(b)) * 0.04 * uWaves;
        normal = normalize(normal + vec3(-cos(a) * 0.35, 0.0, -cos(b) * 0.27) * 0.3 * uWaves);
    }
    vWorld = world.xyz;
    vNormal = normal;
    vColor = aColor;
    vUv = aUv;
    vShadow = uShadowMatrix * world;
    gl_Position = uViewProjection * world;
}
)";

// Vertex alpha says how far uTint applies: 0 keeps the vertex colour, 1 multiplies it fully.
// Texels are doubled, so a mid grey of 0.5 leaves the colour as it was. uLightDirection points
// away from the sun, hence the minus. Outside the shadow map everything counts as lit, and the
// 0.0015 offset keeps a surface from shadowing itself. Fog is squared to stay thin up close: with
// a range of 50 to 150, a distance of 100 gives 0.5 and mixes in 0.25 of the fog colour.
inline constexpr const char* litFragment = R"(
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
in vec4 vShadow;
uniform vec3 uTint;
uniform float uAlpha;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec3 uCameraPosition;
uniform int uTextured;
uniform vec2 uTextureOffset;
uniform sampler2D uTexture;
uniform int uShadows;
uniform mediump sampler2DShadow uShadowMap;
uniform int uBlob;
uniform float uWaves;
out vec4 fragColor;
float shadowAt() {
    if (uShadows == 0) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // One tap: the map's linear filter already blends the four nearest depth tests.
    return texture(uShadowMap, vec3(p.xy, p.z - 0.0015));
}
void main() {
    vec3 base = mix(vColor.rgb, vColor.rgb * uTint, vColor.a);
    if (uTextured != 0) base *= texture(uTexture, vUv + uTextureOffset).rgb * 2.0;
    vec3 n = normalize(vNormal);
    float direct = max(dot(n, -uLightDirection), 0.0) * shadowAt();
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 lit = min(base, vec3(1.2)) * (ambient + uLightColor * direct);
    float alpha = uAlpha;
    // A soft round shadow under an animal, from a square of texture coordinates 0..1.
    if (uBlob != 0) alpha *= 1.0 - smoothstep(0.15, 0.5, length(vUv - vec2(0.5)));
    vec3 toEye = uCameraPosition - vWorld;
    float distanceToEye = length(toEye);
    // Water shows more of the sky the lower it is seen, and glints where the sun is mirrored.
    if (uWaves > 0.0) {
        vec3 e = toEye / max(distanceToEye, 0.001);
        float grazing = pow(1.0 - max(dot(n, e), 0.0), 3.0);
        lit = mix(lit, uFogColor, grazing * 0.6);
        lit += uLightColor * pow(max(dot(reflect(uLightDirection, n), e), 0.0), 60.0) * 0.6;
        alpha = mix(alpha, 1.0, grazing * 0.5);
    }
    float fog = clamp((distanceToEye - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(lit, uFogColor, fog * fog), alpha);
}
)";

// The ground: lit and fogged per vertex (it is smooth, and it covers half the screen, so its
// fragments must be cheap); with SHADOWS defined the sun's share is shadowed per fragment.
inline constexpr const char* groundVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform vec2 uFogRange;
out vec3 vAmbient;
out vec3 vDirect;
out float vFog;
#ifdef SHADOWS
out vec4 vShadow;
#endif
void main() {
    vec3 n = normalize(aNormal);
    vec3 base = aColor.rgb;
    vAmbient = base * mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vDirect = base * uLightColor * max(dot(n, -uLightDirection), 0.0);
    float f = clamp((length(aPosition - uCameraPosition) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    vFog = f * f;
#ifdef SHADOWS
    vShadow = uShadowMatrix * vec4(aPosition, 1.0);
#endif
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Ambient and sun light arrive apart so that a shadow takes away only the sun's share: in full
// shadow vAmbient remains. SHADOWS must be defined for both ground stages or neither, since
// vShadow is read here and written there. vFog is already squared.
inline constexpr const char* groundFragment = R"(
in vec3 vAmbient;
in vec3 vDirect;
in float vFog;
uniform vec3 uFogColor;
#ifdef SHADOWS
in vec4 vShadow;
uniform mediump sampler2DShadow uShadowMap;
float shadowAt() {
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // One tap: the map's linear filter already blends the four nearest depth tests.
    return texture(uShadowMap, vec3(p.xy, p.z - 0.0015));
}
#endif
out vec4 fragColor;
void main() {
#ifdef SHADOWS
    vec3 lit = vAmbient + vDirect * shadowAt();
#else
    vec3 lit = vAmbient + vDirect;
#endif
    fragColor = vec4(mix(lit, uFogColor, vFog), 1.0);
}
)";

// Casts into the map only line up if uViewProjection here is the matrix the lit programs get as
// uShadowMatrix. The instance matrix sits at the same location as in litVertex. No swell is
// applied, so a waving surface would be drawn flat.
inline constexpr const char* depthVertex = R"(
layout(location = 0) in vec3 aPosition;
#ifdef INSTANCED
layout(location = 4) in mat4 aModel;
#else
uniform mat4 uModel;
#endif
uniform mat4 uViewProjection;
void main() {
#ifdef INSTANCED
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
#else
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
#endif
}
)";

// The depth comes from the rasterised position; the constant colour carries nothing, and no
// fragment is discarded, so textures cut no holes.
inline constexpr const char* depthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Three vertices without a buffer make one triangle larger than the screen: IDs 0, 1 and 2 give
// (-1,-1), (3,-1) and (-1,3). Depth is exactly 1, the far plane, so a strict less-than test
// against a buffer cleared to 1 would reject the sky.
inline constexpr const char* skyVertex = R"(
out vec2 vScreen;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vScreen = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The view ray is the difference of the pixel's unprojected far and near points, so the camera's
// position drops out. Kind 0 adds a sun disc and glow, kind 1 thickens the clouds, kind 2 adds
// stars and a moon. A cloud noise of 0.5 covers about 0.58 in kind 1 and nothing in the others.
// Adding 0.15 to dir.y keeps the cloud plane from stretching without end at the horizon. About one
// star cell in 400 passes the 0.9975 step.
inline constexpr const char* skyFragment = R"(
in vec2 vScreen;
uniform mat4 uInverseViewProjection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform int uKind;
uniform float uTime;
uniform float uFlash;
out vec4 fragColor;
float hash(vec3 p) { return fract(sin(dot(p, vec3(12.9898, 78.233, 37.719))) * 43758.5453); }
float cloud(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float a = hash(vec3(i, 1.0)), b = hash(vec3(i + vec2(1, 0), 1.0));
    float c = hash(vec3(i + vec2(0, 1), 1.0)), d = hash(vec3(i + vec2(1, 1), 1.0));
    return mix(mix(a, b, f.x), mix(c, d, f.x), f.y);
}
void main() {
    vec4 far = uInverseViewProjection * vec4(vScreen, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(vScreen, -1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
    float up = clamp(dir.y, 0.0, 1.0);
    vec3 sky = mix(uHorizon, uZenith, pow(up, 0.6));
    if (uKind == 0) {
        float sun = max(dot(dir, -uSunDirection), 0.0);
        sky += uSunColor * (pow(sun, 600.0) * 2.0 + pow(sun, 12.0) * 0.25);
    }
    if (dir.y > 0.02) {
        vec2 p = dir.xz / (dir.y + 0.15) * 2.0 + vec2(uTime * 0.02, 0.0);
        float c = cloud(p) * 0.6 + cloud(p * 2.3) * 0.4;
        float cover = uKind == 1 ? smoothstep(0.25, 0.7, c) : smoothstep(0.55, 0.85, c);
        vec3 cloudColor = uKind == 1 ? uHorizon * 0.7 : (uKind == 2 ? uZenith * 1.6 : vec3(1.0));
        sky = mix(sky, cloudColor, cover * (uKind == 1 ? 0.9 : 0.6) * smoothstep(0.02, 0.2, dir.y));
    }
    if (uKind == 2 && dir.y > 0.0) {
        vec3 cell = floor(dir * 220.0);
        float star = step(0.9975, hash(cell));
        sky += vec3(star) * (0.6 + 0.4 * sin(uTime * 3.0 + hash(cell + 1.0) * 6.28)) * smoothstep(0.0, 0.25, dir.y);
        float moon = max(dot(dir, normalize(vec3(0.4, 0.55, 0.7))), 0.0);
        sky += vec3(0.9, 0.92, 1.0) * step(0.9993, moon);
    }
    fragColor = vec4(sky + vec3(uFlash), 1.0);
}
)";

// Wrapping with mod keeps every particle in a box around uCentre without dragging it along as the
// centre moves. On one axis, with uBox 20 and uCentre 100, the origin is 90; a particle moved to 5
// lands at 90 + mod(-85, 20) = 105. The streak is applied after the wrap, so vertices sharing xyz
// but not w stay together across the box's edge. uFall must not be zero, because it is normalised.
inline constexpr const char* particleVertex = R"(
layout(location = 0) in vec4 aSeed;
uniform mat4 uViewProjection;
uniform vec3 uCentre;
uniform float uBox;
uniform float uTime;
uniform vec3 uFall;
uniform float uStreak;
uniform float uPointSize;
void main() {
    vec3 origin = uCentre - vec3(uBox * 0.5);
    vec3 moved = aSeed.xyz * uBox + uFall * uTime + vec3(sin(uTime + aSeed.x * 40.0) * 0.3 * uPointSize * 0.1, 0.0, 0.0);
    vec3 world = origin + mod(moved - origin, vec3(uBox));
    world -= normalize(uFall) * uStreak * aSeed.w;
    vec4 clip = uViewProjection * vec4(world, 1.0);
    gl_Position = clip;
    gl_PointSize = clamp(uPointSize * 10.0 / max(clip.w, 0.5), 1.5, 6.0);
}
)";

// A round point is solid out to about 0.35 from its centre and fades to nothing at 0.5, the
// sprite's edge. gl_PointCoord has meaning only for points, so uRound must be 0 when lines are
// drawn.
inline constexpr const char* particleFragment = R"(
uniform vec4 uColor;
uniform int uRound;
out vec4 fragColor;
void main() {
    float fade = 1.0;
    if (uRound != 0) {
        vec2 d = gl_PointCoord - vec2(0.5);
        fade = clamp((0.25 - dot(d, d)) * 8.0, 0.0, 1.0);
    }
    fragColor = vec4(uColor.rgb, uColor.a * fade);
}
)";

}  // namespace fen::shaders
