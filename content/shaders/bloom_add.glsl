uniform sampler2D _Glow;
uniform float _Intensity;

#pragma fragment
vec4 Shade() { return vec4(Source().rgb + texture(_Glow, uv).rgb * _Intensity, 1.0); }
