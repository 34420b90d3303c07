uniform sampler2D atlas;

in vec2 point;
flat in vec4 tint;
flat in float brightest;
out vec4 pixel;

void main() {
    vec4 ink = texture(atlas, point);  // colour, highlight, unused, cover
    pixel = vec4(tint.rgb * ink.r + brightest * ink.g, tint.a * ink.a);
}
