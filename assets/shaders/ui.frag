// Colours are premultiplied. Distances are pixels, negative inside.
in vec4 vFill;
out vec4 oColor;

#ifdef FLAT

void main() {
    oColor = vFill;
}

#else

in vec4 vPlace;
flat in vec4 vShape;
flat in vec4 vOutline;
flat in float vSharpness;

uniform sampler2D uAtlas;
uniform sampler2D uPicture;

float BoxDistance() {
    vec2 beyond = abs(vPlace.xy) - vShape.xy;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - vShape.z;
}

float LetterDistance() {
    return (0.5 - textureLod(uAtlas, vPlace.xy, 0.0).r) * vShape.x - vShape.y;
}

void main() {
#ifdef PICTURE
    float edge = BoxDistance();
    vec4 texel = texture(uPicture, vPlace.zw);
    vec4 fill = vFill * vec4(texel.rgb * texel.a, texel.a);
#else
    float edge = vShape.z < 0.0 ? LetterDistance() : BoxDistance();
    vec4 fill = vFill;
#endif
    float cover = clamp(0.5 - edge * vSharpness, 0.0, 1.0);
    oColor = mix(vOutline, fill, clamp(0.5 - edge - vShape.w, 0.0, 1.0)) * (cover * cover * (3.0 - 2.0 * cover));
}

#endif
