// A picture that is painted from left to right, behind a ragged, bright edge.
uniform float _DissAmount = 0.0;  // 0 nothing, 1 all of it

#pragma fragment
vec4 Shade() {
    float bristles = 0.03 * sin(uv.y * 47.0) + 0.02 * sin(uv.y * 113.0);
    float behind = _DissAmount * 1.3 - 0.06 - uv.x + bristles;
    vec4 paint = Picture(uv) * tint;
    paint.rgb = mix(vec3(paint.a), paint.rgb, smoothstep(0.05, 0.19, behind));
    return paint * smoothstep(0.0, 0.05, behind);
}
