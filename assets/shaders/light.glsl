// Light adds up as the square of a colour, so a square root turns it back into a factor for paint.

uniform vec3 eye;
uniform vec3 toSun;
uniform vec3 sunLight;
uniform vec3 skyLight;
uniform vec3 groundLight;
uniform vec3 fogColor;
uniform float fogCover;  // 0 for what only adds light: fog dims that, and lends it no colour

// The sunny side of the sky is the brighter, which keeps some shape in what lies in shade.
vec3 Ambient(vec3 facing) {
    return mix(groundLight, skyLight, facing.y * 0.35 + 0.65) * (1.0 + 0.2 * dot(facing, toSun));
}

// Rises faster than a plain cosine, so that walls under a high sun are still bright.
float SunOn(vec3 facing) {
    float square = max(dot(facing, toSun), 0.0);
    return square * (1.75 - 0.75 * square);
}

// The sun drowns part of the sky's blue: lit faces are warm, shaded ones cool.
vec3 Daylight(vec3 ambient, float sun) {
    return sqrt(ambient + (sunLight * 0.96 - ambient * 0.4 * min(sunLight.g, 1.0)) * sun);
}
