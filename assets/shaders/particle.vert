layout(location = 0) in vec3 position;
layout(location = 1) in vec2 atlasPoint;
layout(location = 2) in vec4 color;

uniform mat4 toClip;

out vec2 point;
flat out vec4 tint;
flat out float brightest;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    point = atlasPoint;
    tint = color;
    brightest = max(color.r, max(color.g, color.b));
}
