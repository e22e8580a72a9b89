// A ray down the picture: a white core in a sheath of its colour, with pulses running along it.
uniform float _Length = 8.0;  // in units
uniform vec4 _Color = vec4(0.88, 0.16, 0.29, 1.0);
#pragma fragment
vec4 Shade() {
    float toTip = uv.y * _Length;
    float pulse = 1.0 + 0.12 * sin(toTip * 4.0 + time * 22.0);
    float off = abs(uv.x * 2.0 - 1.0) * pulse + 1.0 - sqrt(min(toTip * 2.0, 1.0));
    float glow = 0.55 * pow(max(1.0 - off, 0.0), 1.5);
    float sheath = 1.0 - smoothstep(0.28, 0.34, off);
    vec3 color = mix(_Color.rgb, vec3(1.0, 0.95, 0.9), 1.0 - smoothstep(0.07, 0.13, off));
    return vec4(color, 1.0) * max(glow, sheath) * tint;
}
