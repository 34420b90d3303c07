#include "surface.glsl"
#include "light.glsl"

out vec4 paint;
out vec3 surfaceNormal;
out vec3 towardsEye;
out vec3 glossGlowFog;

void main() {
    vec4 world = toWorld * vec4(position, 1.0);
    gl_Position = toClip * world;
    paint = PaintColor();
    surfaceNormal = normalize(mat3(toWorld) * normal);
    towardsEye = eye - world.xyz;
    glossGlowFog = vec3(finish.x, Glow(), FogAt(length(towardsEye)));
    PlaceInShadowMap(world.xyz, surfaceNormal);
}
