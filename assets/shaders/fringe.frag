uniform sampler2D picture;
uniform float strength;

in vec2 offCentre;
out vec4 pixel;

void main() {
    float edge = dot(offCentre, offCentre) * strength;
    vec2 parting = offCentre * (edge * 0.028);
    vec3 outer = textureLod(picture, 0.5 + offCentre, 0.0).rgb;
    vec3 inner = textureLod(picture, 0.5 + offCentre - parting * 2.0, 0.0).rgb;
    pixel = vec4(vec3(outer.r, (outer.g + inner.g) * 0.5, inner.b), 1.0);
}
