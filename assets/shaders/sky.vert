#include "fullscreen.glsl"

uniform mat4 toDirection;
out vec3 ray;

void main() {
    gl_Position = vec4(ScreenCorner(), 1.0, 1.0);
    ray = (toDirection * vec4(ScreenCorner(), -1.0, 1.0)).xyz;
}
