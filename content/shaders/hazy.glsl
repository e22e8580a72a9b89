// A picture seen through haze, as thick as _Haze's alpha.
uniform vec4 _Haze;

#pragma fragment
vec4 Shade() {
    vec4 color = Picture(uv) * tint;
    return vec4(mix(color.rgb, _Haze.rgb * color.a, _Haze.a), color.a);
}
