// The attributes are those of UiPainter::Vertex.
layout(location = 0) in vec2 aPixel;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aShape;
layout(location = 4) in float aSharpness;
layout(location = 5) in vec4 aFill;
layout(location = 6) in vec4 aOutline;

uniform vec2 uScreen;

out vec4 vFill;
out vec4 vPlace;
flat out vec4 vShape;
flat out vec4 vOutline;
flat out float vSharpness;

void main() {
    vFill = aFill;
    vPlace = vec4(aLocal, aUv);
    vShape = aShape;
    vOutline = aOutline;
    vSharpness = aSharpness;
    gl_Position = vec4(aPixel / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
