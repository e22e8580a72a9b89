// Molten rock whose surface is the top of the picture. Plates of crust drift on it below a bright
// rim, and it darkens with depth.
uniform float _Width = 1.0;   // of the picture, in units
uniform float _Depth = 1.0;
uniform float _Swell = 0.1;   // the height of its waves
uniform float _Pace = 1.0;
uniform vec4 _Color = vec4(0.88, 0.16, 0.29, 1.0);
uniform vec4 _Crust = vec4(0.55, 0.08, 0.2, 1.0);
#pragma fragment
vec4 Shade() {
    float t = time * _Pace;
    float x = uv.x * _Width;
    float down = (1.0 - uv.y) * _Depth;
    float wave = 0.6 * sin(x * 1.3 + t * 1.6) + 0.4 * sin(x * 2.9 - t * 2.1);
    float below = down - _Swell * (1.0 + wave);

    vec2 at = vec2(x * 1.25 + t * 0.3, below * 2.1 + t * 0.2);
    at += 0.75 * sin(at.yx * vec2(1.13, 0.71) + t * vec2(0.5, -0.4));
    float plates = abs(sin(at.x) + sin(at.y));
    float cold = min(below * 0.22, 1.0);

    vec3 hot = vec3(1.0, 0.62, 0.3);
    vec3 color = mix(_Color.rgb, _Crust.rgb, cold * 0.55);
    color = mix(color, _Crust.rgb * (1.0 - 0.3 * cold), 0.8 * smoothstep(0.0, 0.06, plates - 1.25 + 0.7 * cold));
    color = mix(color, hot, (0.8 - 0.55 * cold) * (1.0 - smoothstep(0.08, 0.14, plates)));
    color = mix(color, mix(_Color.rgb, hot, 0.55), 1.0 - smoothstep(0.0, 0.03, below - 0.36 - 0.1 * wave));
    color = mix(color, vec3(1.0, 0.9, 0.6), 1.0 - smoothstep(0.09, 0.12, below));
    return vec4(color, 1.0) * smoothstep(0.0, 0.03, below) * tint;
}
