// A ball of light that thickens towards its rim, and ripples.
uniform float _Main_slider = 0.3;  // strength

#pragma fragment
vec4 Shade() {
    vec2 p = uv * 2.0 - 1.0;
    float r = length(p);
    float ripple = 0.15 * sin(p.y * 14.0 + sin(p.x * 5.0 + time * 2.0) * 2.0 - time * 3.0);
    float body = (2.7 + ripple * 2.0 + 0.6 * r * r) * (1.0 - smoothstep(0.97, 1.0, r));
    return tint * clamp(body * _Main_slider, 0.0, 1.0);
}
