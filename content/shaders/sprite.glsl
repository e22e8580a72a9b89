// The picture times the vertex colours.
#pragma fragment
vec4 Shade() { return Picture(uv) * tint; }
