// Streaks of air that rise through a mesh and thin out towards its sides and top.
#pragma additive
uniform vec4 _TintColor = vec4(1.0, 1.0, 1.0, 0.0);
uniform float _Lanes = 3.0;  // streaks in a unit of width; 0 gives an even haze
uniform float _Speed = 4.0;
#pragma fragment
vec4 Shade() {
    float across = (world.x + 0.12 * sin(world.y * 0.9 + time * 1.5)) * _Lanes;
    float seed = fract(floor(across) * 0.618);
    float along = fract((world.y - time * _Speed * (0.7 + 0.6 * seed)) * 0.16 + seed * 7.0);
    float streak = smoothstep(0.5, 0.95, along) * smoothstep(1.0, 0.95, along) *
                   smoothstep(0.2, 0.03, abs(fract(across) - 0.5));
    float edge = smoothstep(0.5, 0.42, abs(uv.x - 0.5)) * smoothstep(1.0, 0.85, uv.y) *
                 smoothstep(0.0, 0.04, uv.y);
    return tint * Premultiplied(_TintColor) * edge * (_Lanes > 0.0 ? streak * 3.5 : 1.4);
}
