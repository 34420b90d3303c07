uniform vec3 horizon;
uniform vec3 top;
uniform float gradient;
uniform vec4 glow;
uniform vec3 toGlow;

in vec3 ray;
out vec4 pixel;

void main() {
    vec3 direction = normalize(ray);
    float low = 1.0 - clamp(direction.y * gradient, 0.0, 1.0);
    // Blended as light, or the way from blue to peach would pass through a dull grey.
    vec3 color = sqrt(mix(top * top, horizon * horizon, low * low * (0.6 + 0.4 * low)));

    float away = 1.0 - dot(direction, toGlow);
    float halo = 0.75 / (1.0 + away * 45.0);
    float disc = clamp((0.0016 - away) * 6000.0, 0.0, 1.0);
    float aboveHaze = clamp(direction.y * 25.0, 0.0, 1.0);
    pixel = vec4(mix(color, glow.rgb + disc * 0.2, max(halo, disc) * aboveHaze * glow.a), 1.0);
}
