// A ring that bends the picture as it spreads, and fades as it reaches its full size.
#pragma opaque
uniform vec4 _OriginPos = vec4(0.5);  // in the viewport
uniform float _R = -0.1;              // up to 0.5
uniform float _Width;
uniform float _PowerMulti = 1.0;

#pragma fragment
vec4 Shade() {
    vec2 shape = vec2(targetSize.x / targetSize.y, 1.0);
    vec2 p = (uv - _OriginPos.xy) * shape;
    float away = max(length(p), 0.001);
    float across = clamp((away - _R * 2.2) / max(_Width * 0.5, 0.001), -1.0, 1.0);
    float crest = 1.0 - across * across;
    float power = crest * crest * _PowerMulti * clamp(_R * 20.0, 0.0, 1.0) * (1.0 - _R * 2.0);
    vec3 color = texture(mainTexture, uv - p / (away * shape) * across * power * 0.12).rgb;
    return vec4(color + power * vec3(0.14, 0.12, 0.08), 1.0);
}
