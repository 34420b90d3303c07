#ifdef SHADOWED
uniform highp sampler2DShadow shadowMap;
in vec3 shadowPoint;

// 1 in the sun, 0 in shadow. Shadows fade out towards the edge of the map.
float Sunshine() {
    vec2 offCentre = abs(shadowPoint.xy - 0.5);
    float beyond = clamp(max(max(offCentre.x, offCentre.y), shadowPoint.z - 0.5) * 12.5 - 5.25, 0.0, 1.0);
    return max(texture(shadowMap, shadowPoint), beyond);
}
#else
float Sunshine() {
    return 1.0;
}
#endif
