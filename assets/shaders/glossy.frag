#include "light.glsl"
#include "shadow.glsl"

in vec4 paint;
in vec3 surfaceNormal;
in vec3 towardsEye;
in vec3 glossGlowFog;
out vec4 pixel;

void main() {
    float gloss = glossGlowFog.x;
    vec3 facing = normalize(surfaceNormal);
    vec3 toEye = normalize(towardsEye);
    vec3 mirrored = reflect(-toEye, facing);
    float sunshine = Sunshine();
    vec3 color = paint.rgb * Daylight(Ambient(facing), SunOn(facing) * sunshine);

    // The shiniest paint is metal: it mirrors a bright sky above a dark ground, in its own colour.
    float sky = smoothstep(-0.25, 0.2, mirrored.y);
    color = mix(color, paint.rgb * (0.55 + 0.62 * sky), smoothstep(0.6, 1.0, gloss) * 0.65);

    float grazing = 1.0 - clamp(dot(facing, toEye), 0.0, 1.0);
    float rim = grazing * grazing * grazing * (0.1 + 0.5 * gloss) + 0.07 * gloss * sky;
    float glint = 1.0 / (1.0 + (1.0 - dot(mirrored, toSun)) * (4.0 + 26.0 * gloss));
    color += sqrt(skyLight) * rim + sunLight * (glint * glint * gloss * sunshine * 0.8);

    color = mix(color, paint.rgb, glossGlowFog.y);
    pixel = vec4(mix(color, fogColor * fogCover, glossGlowFog.z), paint.a);
}
