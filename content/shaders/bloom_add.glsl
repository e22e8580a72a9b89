// The picture with its glow added, through the tone curve.
#pragma opaque
uniform sampler2D _Glow;
uniform float _Intensity;
uniform vec2 _Range;
uniform vec4 _Cubic;

#pragma fragment
vec4 Shade() {
    vec3 color = Source().rgb + texture(_Glow, uv).rgb * _Intensity;
    return vec4(Remap(color, _Range, _Cubic), 1.0);
}
