// The whirl in a teleport door. It wakes as _fxTime goes from 0 to 1.
uniform float _fxTime = 0.0;
#pragma fragment
vec4 Shade() {
    vec2 at = uv * 2.0 - 1.0;
    float radius = length(at);
    float whirl = 0.5 + 0.5 * sin(atan(at.y, at.x) * 3.0 + radius * 9.0 + time * 3.0);
    float core = clamp(1.0 - radius * (1.6 - 0.7 * _fxTime), 0.0, 1.0);
    vec3 light = tint.rgb * (0.35 + 0.3 * _fxTime + 0.35 * whirl) + core * (0.4 + 0.6 * _fxTime);
    return Premultiplied(vec4(light, 1.0 - smoothstep(0.95, 1.0, radius)));
}
