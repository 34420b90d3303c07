// Matt paint is lit and fogged here, which leaves only the shadow to each pixel.
#include "surface.glsl"
#include "light.glsl"

out vec4 inSun;
#ifdef SHADOWED
out vec3 inShade;
#endif

void main() {
    vec4 world = toWorld * vec4(position, 1.0);
    vec3 facing = normalize(mat3(toWorld) * normal);
    gl_Position = toClip * world;
    PlaceInShadowMap(world.xyz, facing);

    vec4 paint = PaintColor();
    float fog = FogAt(distance(world.xyz, eye));
    vec3 lit = paint.rgb * (1.0 - fog) * (1.0 - Glow());
    vec3 unlit = paint.rgb * (1.0 - fog) * Glow() + fogColor * (fog * fogCover);
    vec3 ambient = Ambient(facing);
    inSun = vec4(unlit + lit * Daylight(ambient, SunOn(facing)), paint.a);
#ifdef SHADOWED
    inShade = unlit + lit * sqrt(ambient);
#endif
}
