// Wavering bands of light over rising air. They grow as _BumpWaves leaves 0.
#pragma additive
uniform float _BumpWaves = 0.0;
#pragma fragment
vec4 Shade() {
    float band = sin(world.y * 7.0 - time * 7.0 + _BumpWaves * 1.6 * sin(world.x * 3.0 + time * 2.0));
    vec2 fromMiddle = uv * 2.0 - 1.0;
    return tint * max(band, 0.0) * max(1.0 - dot(fromMiddle, fromMiddle), 0.0) * abs(_BumpWaves) * 0.25;
}
