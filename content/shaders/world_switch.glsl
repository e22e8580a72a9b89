// The world being left, over the new one, burning away in a ring that spreads from the cat.
uniform sampler2D _BackTex;
uniform float _DissAmount;           // 0 to 3.2
uniform vec2 _Centre = vec2(0.5);    // the cat, in the viewport
uniform float _Inwards = 1.0;        // 0 on the way out

#pragma fragment
// Close to a sine of that many turns, and much cheaper.
float Wave(float turns) {
    float t = fract(turns) * 2.0 - 1.0;
    return 4.0 * t * (1.0 - abs(t));
}

vec4 Shade() {
    vec2 shape = vec2(targetSize.x / targetSize.y, 1.0);
    float progress = clamp(_DissAmount / 3.2, 0.0, 1.0);
    float reach = length(max(_Centre, 1.0 - _Centre) * shape) + 0.2;
    float radius = mix(0.08, reach, progress * (0.75 + 0.25 * progress));

    vec2 p = (uv - _Centre) * shape;
    float away = max(length(p), 0.001);
    float torn = Wave(p.x * 2.3 + progress) * Wave(p.y * 2.7 - progress);
    float beyond = away - radius + torn * min(radius * 0.05, 0.018);

    // Behind the ring, the old world lingers as shrinking dots.
    vec2 cell = fract(vec2(p.x + p.y, p.x - p.y) * 26.0) - 0.5;
    float speck = clamp((0.5 + beyond * 6.0 - length(cell)) * 12.0, 0.0, 1.0);
    float old = max(speck, clamp(beyond * 400.0, 0.0, 1.0));

    float near = clamp(1.0 - abs(beyond) * 9.0, 0.0, 1.0);
    float line = clamp(1.8 - abs(beyond) * 400.0, 0.0, 1.0);
    vec3 light = mix(vec3(1.0, 0.76, 0.36), vec3(0.36, 0.92, 1.0), _Inwards);
    vec3 picture = texture(_BackTex, uv - p / (away * shape) * near * near * 0.015).rgb;
    picture = mix(picture, light, beyond < 0.0 ? 0.35 : 0.0);
    return vec4(picture * old + light * near * near * 0.3 + (light + 0.3) * line * 0.6, old);
}
