// The dark that gathers round the music box: over the backdrop, and in from the sides.
uniform float _DarkMult = 0.0;
uniform float _DarkClamp = 0.0;

#pragma fragment
vec4 Shade() {
    float side = abs(uv.x * 2.0 - 1.0);
    float dark = _DarkMult * (0.3 + 0.2 * uv.y) + _DarkClamp * 0.8 * smoothstep(0.35, 1.0, side);
    return tint * max(dark - 0.04, 0.0);
}
