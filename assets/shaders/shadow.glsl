#ifdef SHADOWED
uniform highp sampler2DShadow shadowMap;
in vec3 shadowPoint;

float Tap(vec2 texels) {
    return texture(shadowMap, shadowPoint + vec3(texels / SHADOW_MAP_SIZE, 0.0));
}

// One tap already blends four texels. More are a little softer, but in software each costs a tenth of the frame.
float LitShare() {
#ifdef SOFTWARE
    return Tap(vec2(0.0));
#else
    return (Tap(vec2(0.0, 0.7)) + Tap(vec2(-0.6, -0.35)) + Tap(vec2(0.6, -0.35))) / 3.0;
#endif
}

// 1 in the sun, 0 in shadow. Shadows fade out towards the edge of the map.
float Sunshine() {
    vec2 offCentre = abs(shadowPoint.xy - 0.5);
    float beyond = clamp(max(max(offCentre.x, offCentre.y), shadowPoint.z - 0.5) * 12.5 - 5.25, 0.0, 1.0);
    return max(LitShare(), beyond);
}
#else
float Sunshine() {
    return 1.0;
}
#endif
