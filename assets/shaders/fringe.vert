#include "fullscreen.glsl"

out vec2 offCentre;

void main() {
    offCentre = ScreenCorner() * 0.5;
    gl_Position = vec4(ScreenCorner(), 0.0, 1.0);
}
