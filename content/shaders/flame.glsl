// A tongue of fire that streams up the picture, in three sheets of colour.
uniform float _Length = 4.0;  // in units
uniform vec4 _Color = vec4(0.88, 0.16, 0.29, 1.0);
#pragma fragment
vec4 Shade() {
    float along = uv.y * _Length;
    float across = uv.x * 2.0 - 1.0 + 0.14 * uv.y * sin(along * 2.6 - time * 17.0);
    float width = (0.45 + 0.4 * min(along, 1.0)) * sqrt(max(1.0 - uv.y * uv.y * uv.y, 0.0));
    float tongues = fract(along * 0.9 - time * 4.5 + step(0.0, across) * 0.5);
    float heat = width - abs(across) - 0.24 * (1.0 - tongues) * min(along, 1.0);

    vec3 color = mix(_Color.rgb, vec3(1.0, 0.6, 0.28), smoothstep(0.0, 0.04, heat - 0.14 - 0.2 * uv.y));
    color = mix(color, vec3(1.0, 0.95, 0.72), smoothstep(0.0, 0.04, heat - 0.28 - 0.5 * uv.y));
    return vec4(color, 1.0) * smoothstep(0.0, 0.04, heat) * tint;
}
