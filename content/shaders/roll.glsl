// A picture of ten rows wound round a drum. The row in the middle is dark, to lie on a ribbon.
#pragma repeat
uniform float _ScrollY = 0.48;  // 0.48 shows the first row, and each 0.1 less the next
#pragma fragment
vec4 Shade() {
    float height = uv.y * 2.0 - 1.0;
    float rows = asin(height * 0.85) / 0.85 * 2.5;
    float ink = Picture(vec2(uv.x, _ScrollY + 0.47 + rows * 0.1)).a;
    vec3 color = abs(rows) < 0.42 ? vec3(0.23, 0.14, 0.21) : vec3(1.0, 0.96, 0.89);
    return vec4(color, 1.0) * ink * (1.0 - height * height) * tint;
}
