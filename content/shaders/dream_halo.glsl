// A ring of light that breathes, never brighter than its bound.
#pragma additive
uniform float _AlphaUpBound = 0.0;

#pragma fragment
vec4 Shade() {
    float breath = 0.65 + 0.35 * sin(time * 1.6 + atan(uv.y - 0.5, uv.x - 0.5) * 3.0);
    return Picture(uv) * tint * _AlphaUpBound * breath;
}
