#include "shadow.glsl"

in vec4 inSun;
#ifdef SHADOWED
in vec3 inShade;
#endif
out vec4 pixel;

void main() {
#ifdef SHADOWED
    pixel = vec4(mix(inShade, inSun.rgb, Sunshine()), inSun.a);
#else
    pixel = inSun;
#endif
}
