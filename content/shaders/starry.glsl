// A wheel of stars that turns at _StarrySpeed degrees a second.
#pragma additive
uniform float _StarrySpeed = -0.03;

#pragma fragment
vec4 Shade() {
    vec2 at = uv * 2.0 - 1.0;
    float turn = radians(time * _StarrySpeed);
    vec2 grid = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * at * 5.0;
    vec2 luck = fract(sin(floor(grid) * mat2(12.9, 78.2, 39.3, 11.1) + 1.0) * 437.5);
    vec2 off = abs(fract(grid) - 0.25 - 0.5 * luck);
    float size = (0.3 + 0.2 * luck.x) * (0.9 + 0.1 * sin(time * 2.0 + luck.y * 40.0));
    float star = 1.0 - smoothstep(size - 0.12, size, sqrt(off.x) + sqrt(off.y));
    return tint * star * (1.0 - smoothstep(0.6, 1.0, length(at)));
}
