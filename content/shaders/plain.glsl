// Vertex colours alone.
#pragma fragment
vec4 Shade() { return tint; }
