uniform vec2 _Range;  // where the curve starts, and one over its length
uniform vec4 _Cubic;  // its coefficients, the highest first

#pragma fragment
vec4 Shade() {
    vec3 t = clamp((Source().rgb - _Range.x) * _Range.y, 0.0, 1.0);
    return vec4(((_Cubic.x * t + _Cubic.y) * t + _Cubic.z) * t + _Cubic.w, 1.0);
}
