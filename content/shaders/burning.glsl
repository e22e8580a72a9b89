// A picture that burns away from the middle of its lower edge.
uniform float _Burnt = 0.0;  // 0 whole, 1 gone

#pragma fragment
vec4 Shade() {
    float ragged = 0.03 * sin(uv.x * 31.0) * sin(uv.y * 27.0);
    float ahead = distance(uv, vec2(0.5, 0.1)) + 0.16 + ragged - _Burnt * 1.25;
    vec4 thread = Picture(uv) * tint;
    thread.rgb = mix(vec3(1.0, 0.6, 0.15) * thread.a, thread.rgb, smoothstep(0.04, 0.13, ahead));
    return thread * smoothstep(0.0, 0.02, ahead);
}
