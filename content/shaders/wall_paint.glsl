// A painting that spreads from left to right as _DissAmount goes from 0 to 3, led by a bright line.
uniform float _DissAmount;
uniform vec4 _EdgeColor = vec4(1.0);

#pragma fragment
vec4 Shade() {
    float ragged = 0.1 * sin(uv.y * 23.0) + 0.07 * sin(uv.y * 57.0 + uv.x * 31.0);
    float since = _DissAmount - (0.2 + uv.x * 2.1 + ragged);
    vec4 paint = Picture(uv) * tint;
    paint.rgb = mix(_EdgeColor.rgb * paint.a, paint.rgb, clamp(since * 2.0, 0.0, 1.0));
    return paint * clamp(since * 12.0, 0.0, 1.0);
}
