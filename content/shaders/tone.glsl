#pragma opaque
uniform vec2 _Range;
uniform vec4 _Cubic;

#pragma fragment
vec4 Shade() { return vec4(Remap(Source().rgb, _Range, _Cubic), 1.0); }
