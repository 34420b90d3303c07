// What the vertex shaders of all lit meshes share.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 finish;  // gloss, glow, palette slot

uniform mat4 toWorld;
uniform mat4 toClip;
uniform vec4 palette[5];
uniform float materialGlow;
uniform vec2 fogRange;  // where it starts, and how much further it hides half
uniform float fogAmount;

vec4 PaintColor() {
    return color * palette[int(finish.z * 255.0 + 0.5)];
}

float Glow() {
    return max(finish.y, materialGlow);
}

// It gathers quickly at first, which lifts what is near off the middle distance, and never hides the whole.
float FogAt(float range) {
    float depth = pow(max(range - fogRange.x, 0.001) / fogRange.y, 0.75);
    return fogAmount * depth / (depth + 1.0);
}

#ifdef SHADOWED
uniform mat4 toShadowClip;
uniform float shadowTexel;
out vec3 shadowPoint;

// Lifted off the surface, which would otherwise shade itself in stripes.
void PlaceInShadowMap(vec3 world, vec3 facing) {
    vec3 lifted = world + facing * (shadowTexel * 2.1);
    shadowPoint = (toShadowClip * vec4(lifted, 1.0)).xyz * 0.5 + vec3(0.5, 0.5, 0.4999);
}
#else
void PlaceInShadowMap(vec3 world, vec3 facing) {}
#endif
