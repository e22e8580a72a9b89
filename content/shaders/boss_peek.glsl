// A window into another place opens in the middle, while the picture around it loses its colour.
#pragma opaque
uniform sampler2D _BackTex;
uniform float _DissAmount = -0.5;  // -0.5 shut, 1.5 open
uniform float _SaturationAmount = 1.0;

#pragma fragment
vec4 Shade() {
    float open = smoothstep(-0.5, 1.5, _DissAmount);
    vec2 p = (uv - 0.5) * 2.0;
    float flicker = sin(p.x * 11.0 + time * 1.7) * sin(p.y * 8.0 - time * 2.3);
    float beyond = length(p) - open * 1.2 + 0.06 + flicker * 0.025;

    vec3 here = Source().rgb;
    here = mix(vec3(Luminance(here)), here, _SaturationAmount);
    vec3 color = mix(texture(_BackTex, uv).rgb, here, smoothstep(-0.01, 0.01, beyond));
    float rim = max(1.0 - abs(beyond) * 14.0, 0.0) * min(open * 8.0, 1.0);
    return vec4(color + vec3(1.0, 0.62, 0.24) * rim * rim, 1.0);
}
