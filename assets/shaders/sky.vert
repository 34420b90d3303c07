#include "fullscreen.glsl"

uniform mat4 toDirection;
out vec3 ray;

void main() {
    ray = (toDirection * vec4(ScreenCorner(), -1.0, 1.0)).xyz;
    // Leans through the far plane at the horizon, which cuts off all that is below.
    gl_Position = vec4(ScreenCorner(), 1.0 - ray.y * 0.01, 1.0);
}
